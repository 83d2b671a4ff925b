/*
 * Declares the bot's movement component: tuning values filled from content, movement calls for the
 * owner, and the state of a link crossing or jump. The owner sets destinations and speed, and can
 * read GetTargetLook for a facing or replace OffmeshLinkAction. A replacement must call the done
 * function it is given, since that is what completes the link and lets SetDestination work again.
 * The agent is looked up in Awake, so before that the getters return their fallback values and
 * commands to the agent do nothing.
 */
#pragma once
// The full wrapper over a navigation agent for the rival and jumper bots. It crosses links
// itself (the agent does not): by a jump arc unless its owner installs another way, and ties
// acceleration and turning speed to the agent's speed. Needs a NavMeshAgent on its object.
#include <functional>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/tween/tween.h"

namespace NPBot {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class AgentController : public engine::Component {
 public:
  // How a link is crossed: its far end, the link's object, and what to call when across.
  using OffmeshLinkActionFn =
      std::function<void(const Vector3& destination, GameObject* link, std::function<void()> done)>;
  static constexpr int calculateInterval = 2;

  // Multiplied by the agent's speed to give its acceleration; at 1 the bot needs about a second to
  // reach full speed.
  float baseAcceleration = 1;
  // Degrees per second of turning for each unit of speed, so a faster bot also turns faster.
  float baseAngularSpeed = 120;
  // Added on top of the normal speed during a boost; it is not the boosted speed itself.
  float maxBoostSpeed = 3;
  float timeBoostSpeed = 2;
  // Seconds per unit of distance, before the minimum and the scaling by speed.
  float baseJumpTime = 0.2f;
  float minJumpTime = 0.5f;
  float jumpForce = 1;
  // Share of the remaining turn made per second, so the turn slows as it nears the target.
  float jumpLookSpeed = 10;
  bool isOnOffMeshLink = false;
  // When set, the agent gets accelAfterOffMeshLink for timeChangeAccel seconds after a link, so it
  // picks up speed quickly on landing.
  bool changeAccelAfterOffMeshLink = false;
  float accelAfterOffMeshLink = 20;
  float timeChangeAccel = 0.5f;
  // The normal speed; the agent's own speed differs from it during a boost.
  float speed = 3.5f;
  Vector3 jumpDestination{0, 0, 0};
  // The last destination accepted; a dropped request leaves it as it was.
  Vector3 targetDestination{0, 0, 0};
  Quaternion lookRotation{1, 0, 0, 0};  // kept for the owner
  // Path corners from the agent, refreshed at intervals; index 1 is the one GetTargetLook turns
  // to.
  std::vector<Vector3> corner;
  int calculateCount = 0;
  OffmeshLinkActionFn OffmeshLinkAction;
  engine::Event<float> OnStartJump;  // the link's bonus force
  engine::Event<> OnFinishJump;

  bool isJumping() const { return isJumping_; }
  // False until Active(true) is called, whether or not the agent itself is enabled.
  bool isActivated() const { return isActivated_; }
  bool isDoingOffMeshLink() const { return isDoingOffMeshLink_; }
  bool isCheatingAcceleration() const { return isCheatingAcceleration_; }
  // Null before Awake, or when the object has no agent; callers have to check.
  engine::NavMeshAgent* Agent() const { return agent_.Get(); }

  float Acceleration() const;
  bool IsReachTarget() const;
  bool IsMoving() const;
  float SpeedPercent() const;
  float MaxSpeed() const;
  Vector3 Velocity() const;

  void OverrideOffMeshLink(OffmeshLinkActionFn action) { OffmeshLinkAction = std::move(action); }
  void StopMove();
  virtual void SetPosition(const Vector3& point);
  void SetDestination(const Vector3& position);
  Vector3 GetReachablePosition(const Vector3& position) const;
  float InteractionRange() const;
  void Active(bool active);
  void StartOffmeshLink();
  void Jump(const Vector3& destination, GameObject* link, std::function<void()> finish);
  // Abandons a jump or link crossing and gives rotation back to the agent; OnFinishJump is not
  // raised from here.
  void StopJump();
  void SetPriority(int priority);
  void SetSpeed(float value);
  Quaternion GetTargetLook() const;
  void Boost();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::Reflector<AgentController>& r) {
    r.Field("baseAcceleration", &AgentController::baseAcceleration)
        .Field("baseAngularSpeed", &AgentController::baseAngularSpeed)
        .Field("maxBoostSpeed", &AgentController::maxBoostSpeed)
        .Field("timeBoostSpeed", &AgentController::timeBoostSpeed)
        .Field("baseJumpTime", &AgentController::baseJumpTime)
        .Field("minJumpTime", &AgentController::minJumpTime)
        .Field("jumpForce", &AgentController::jumpForce)
        .Field("jumpLookSpeed", &AgentController::jumpLookSpeed)
        .Field("changeAccelAfterOffMeshLink", &AgentController::changeAccelAfterOffMeshLink)
        .Field("accelAfterOffMeshLink", &AgentController::accelAfterOffMeshLink)
        .Field("timeChangeAccel", &AgentController::timeChangeAccel)
        .Field("speed", &AgentController::speed);
  }

 private:
  void CompleteOffMeshLink();
  void UpdateAcceleration();
  engine::Task JumpTask(Vector3 destination, float bonus, std::function<void()> finish);
  engine::Task TurnTask();
  engine::Task RestoreAcceleration();
  Quaternion FacingTo(const Vector3& point) const;

  engine::Ref<engine::NavMeshAgent> agent_;
  bool isJumping_ = false;
  bool isActivated_ = false;
  // Set from the start of a crossing until CompleteOffMeshLink or StopJump; an action that never
  // reports back keeps it set.
  bool isDoingOffMeshLink_ = false;
  bool isCheatingAcceleration_ = false;
  // Fixed when the jump begins, unlike GetTargetLook, which works the facing out anew from the
  // current position.
  Quaternion jumpFacing_{1, 0, 0, 0};
  engine::Tween jumpTween;
  engine::Tween boostTween;
  engine::TaskHandle jumpTask_;
  engine::TaskHandle turnTask_;
  engine::TaskHandle accelTask_;
};

}  // namespace NPBot
