#pragma once
// Translates game states into the parameters of the model's animation controller and relays
// the clips' events ("climb", "Action", "StartAction") back to whoever asked for them.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/flow/data/vehicle_type.h"
#include "game/player/graphic/animation_types.h"
#include "kit/animation_event_trigger.h"

class CharacterAnimatorZ : public engine::Component {
 public:
  static constexpr float changeMoveSpeed = 5;

  std::vector<float> actionTime{1, 1, 1, 1};  // seconds per ActionType
  engine::Ref<engine::Animator> animator;     // of the same object when not authored
  // The clips' events come through it; the same object's, added when not authored.
  engine::Ref<KeltoExtension::AnimationEventTrigger> eventTrigger;

  float moveSpeed = 0, targetMoveSpeed = 0;
  // 0.5 is straight up or down a ladder (0 left, 1 right).
  float climbMovement = 0.5f, targetClimbMovement = 0.5f;
  std::function<void()> OnClimbStep, OnActionTriggered, OnStartActionTriggered;
  ActionType actioningType = ActionType::Attack;

  AnimationState CurrentState() const { return currentState_; }
  CarryType CarryingType() const { return carryingType_; }
  bool IsDoingAction() const { return isDoingAction_; }

  void SetState(AnimationState s);
  void SwitchState(AnimationState s);
  void ChangeState(AnimationState s);
  void ChangeVehicle(VehicleType t);
  void ChangeCarryType(CarryType t);
  void Landing(LandingType t);
  void Jump();
  void Climb(std::function<void()> onClimbStep);
  void SetClimbMovement(float f) { targetClimbMovement = f; }
  void SetClimbVertical(bool down);
  // Ignored (no callback runs) while another action is running. `onStart` and `callback` run
  // when the clip reaches "StartAction" and "Action"; `finish` when the action time is over.
  void Action(ActionType type, std::function<void()> onStart, std::function<void()> callback,
              std::function<void()> finish);
  void SetSpeed(float f) { targetMoveSpeed = f; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  static void Reflect(engine::Reflector<CharacterAnimatorZ>& r);

  // Parameter ids, hashed once.
  struct Ids {
    int moveSpeed, state, changeState, landing, landingType, jump, climb, climbMovement,
        isClimbingDown, action, actionType, carryType, vehicleType;
    int evClimb, evAction, evStartAction;
  };
  static const Ids& ids();

 private:
  engine::Task RunAction(float seconds, std::function<void()> finish);
  engine::Subscription onClimb_, onAction_, onStartAction_;

  AnimationState currentState_ = AnimationState::Locomotion;
  CarryType carryingType_ = CarryType::Normal;
  bool isDoingAction_ = false;
  engine::TaskHandle actionTask_;
};
