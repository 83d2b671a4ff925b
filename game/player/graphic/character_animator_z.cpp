/*
 * Eases movement values towards their targets every frame and turns state requests into an integer
 * parameter plus a trigger that makes the controller act on it. A timed action holds
 * isDoingAction_ while it runs: state changes are still recorded but their trigger waits, and
 * jumps, landings and further actions are dropped. When the time is over, RunAction raises the
 * trigger for the last recorded state. Clip events come back through subscriptions made in Awake,
 * which call whichever callbacks are stored at that moment.
 */
#include "game/player/graphic/character_animator_z.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void CharacterAnimatorZ::Reflect(engine::Reflector<CharacterAnimatorZ>& r) {
  r.Field("actionTime", &CharacterAnimatorZ::actionTime)
      .Field("animator", &CharacterAnimatorZ::animator)
      .Field("eventTrigger", &CharacterAnimatorZ::eventTrigger);
}

const CharacterAnimatorZ::Ids& CharacterAnimatorZ::ids() {
  using engine::Animator;
  // Filled by position, so the order must match the fields of Ids. "Action" is hashed twice, first
  // as a parameter and then as a clip event.
  static const Ids kIds{
      Animator::StringToHash("MoveSpeed"),      Animator::StringToHash("State"),
      Animator::StringToHash("ChangeState"),    Animator::StringToHash("Landing"),
      Animator::StringToHash("LandingType"),    Animator::StringToHash("Jump"),
      Animator::StringToHash("Climb"),          Animator::StringToHash("ClimbMovement"),
      Animator::StringToHash("IsClimbingDown"), Animator::StringToHash("Action"),
      Animator::StringToHash("ActionType"),     Animator::StringToHash("CarryType"),
      Animator::StringToHash("VehicleType"),    Animator::StringToHash("climb"),
      Animator::StringToHash("Action"),         Animator::StringToHash("StartAction"),
  };
  return kIds;
}

void CharacterAnimatorZ::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  ids();
  if (!eventTrigger)
    eventTrigger = gameObject().GetOrAddComponent<KeltoExtension::AnimationEventTrigger>();
  KeltoExtension::AnimationEventTrigger& relay = *eventTrigger;
  // The callback is looked up when the event fires, so replacing it later needs no new
  // subscription.
  onClimb_ = relay.RegisterEvent("climb", [this] {
    if (OnClimbStep) OnClimbStep();
  });
  onAction_ = relay.RegisterEvent("Action", [this] {
    if (OnActionTriggered) OnActionTriggered();
  });
  onStartAction_ = relay.RegisterEvent("StartAction", [this] {
    if (OnStartActionTriggered) OnStartActionTriggered();
  });
}

// A flag left set would make Action, Jump and Landing return at once, so each enabling starts
// without an action.
void CharacterAnimatorZ::OnEnable() { isDoingAction_ = false; }

void CharacterAnimatorZ::Update() {
  engine::Animator* a = animator.Get();
  // A 0.02 s frame gives k = 0.1, closing a tenth of the gap. Frames longer than 0.2 s are capped
  // at 1, so the value lands on its target instead of overshooting.
  const float k = std::clamp(engine::Time::deltaTime() * changeMoveSpeed, 0.0f, 1.0f);
  moveSpeed += (targetMoveSpeed - moveSpeed) * k;
  if (a) a->SetFloat(ids().moveSpeed, moveSpeed);
  if (currentState_ == AnimationState::ClimbLadder) {
    climbMovement += (targetClimbMovement - climbMovement) * k;
    if (a) a->SetFloat(ids().climbMovement, climbMovement);
  }
}

// Raises no trigger, which lets Jump and Landing pair the state with a trigger of their own.
void CharacterAnimatorZ::SetState(AnimationState s) {
  currentState_ = s;
  if (engine::Animator* a = animator.Get()) a->SetInteger(ids().state, static_cast<int>(s));
}

void CharacterAnimatorZ::SwitchState(AnimationState s) {
  SetState(s);
  if (isDoingAction_) return;  // the action's end switches again
  if (engine::Animator* a = animator.Get()) a->SetTrigger(ids().changeState);
}

void CharacterAnimatorZ::ChangeState(AnimationState s) {
  if (s != currentState_) SwitchState(s);
}

void CharacterAnimatorZ::ChangeVehicle(VehicleType t) {
  if (engine::Animator* a = animator.Get()) a->SetInteger(ids().vehicleType, static_cast<int>(t));
  // The state is the same, so ChangeState would ignore it; SwitchState raises the trigger again
  // for the new vehicle type.
  SwitchState(currentState_);
}

void CharacterAnimatorZ::ChangeCarryType(CarryType t) {
  carryingType_ = t;
  if (engine::Animator* a = animator.Get()) a->SetInteger(ids().carryType, static_cast<int>(t));
  SwitchState(currentState_);
}

void CharacterAnimatorZ::Landing(LandingType t) {
  if (isDoingAction_ || carryingType_ == CarryType::CarryAnimal) return;
  SetState(AnimationState::Locomotion);
  if (engine::Animator* a = animator.Get()) {
    a->SetInteger(ids().landingType, static_cast<int>(t));
    a->SetTrigger(ids().landing);
  }
}

void CharacterAnimatorZ::Jump() {
  if (isDoingAction_) return;
  SetState(AnimationState::Falling);
  if (engine::Animator* a = animator.Get()) a->SetTrigger(ids().jump);
}

void CharacterAnimatorZ::Climb(std::function<void()> onClimbStep) {
  // Stays stored after the climb and runs on every "climb" event until the next call replaces it.
  OnClimbStep = std::move(onClimbStep);
  if (engine::Animator* a = animator.Get()) a->SetTrigger(ids().climb);
}

void CharacterAnimatorZ::SetClimbVertical(bool down) {
  if (engine::Animator* a = animator.Get()) a->SetBool(ids().isClimbingDown, down);
}

void CharacterAnimatorZ::Action(ActionType type, std::function<void()> onStart,
                                std::function<void()> callback, std::function<void()> finish) {
  if (isDoingAction_) return;
  actioningType = type;
  // Stored only after the busy check, so a refused call cannot replace the running action's
  // callbacks.
  OnStartActionTriggered = std::move(onStart);
  OnActionTriggered = std::move(callback);
  if (engine::Animator* a = animator.Get()) {
    a->SetInteger(ids().actionType, static_cast<int>(type));
    a->SetTrigger(ids().action);
    // A state change asked for in the same frame (an item swapped into the hand just before)
    // would cut the action short before its moment; the action's end switches state anyway.
    a->ResetTrigger(ids().changeState);
  }
  // Open has the value 2 and so takes actionTime[2]; a type beyond the end of an authored list
  // lasts 1 second.
  const auto i = static_cast<size_t>(type);
  const float seconds = i < actionTime.size() ? actionTime[i] : 1.0f;
  actionTask_ = StartTask(RunAction(seconds, std::move(finish)));
}

// Takes finish by value so that the coroutine keeps its own copy across the wait.
engine::Task CharacterAnimatorZ::RunAction(float seconds, std::function<void()> finish) {
  isDoingAction_ = true;
  co_await engine::Wait(seconds);
  // Must be cleared before SwitchState, which would otherwise skip its trigger. If Falling was
  // requested during the action, it is triggered here. finish comes last, so it can start another
  // action.
  isDoingAction_ = false;
  SwitchState(currentState_);
  if (finish) finish();
}
