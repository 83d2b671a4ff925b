/*
 * Drives a navigation agent for a bot and takes over when the agent reaches a link. Update notices
 * the link and StartOffmeshLink hands it to OffmeshLinkAction, by default Jump, which turns the
 * bot, flies a tweened arc and calls back into CompleteOffMeshLink. While isDoingOffMeshLink_ is
 * set, new destinations are dropped and no second crossing starts. Speed changes go through
 * UpdateAcceleration, which rescales acceleration and turning, except that acceleration is left
 * alone during the short override after a link.
 */
#include "game/bots/agent_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_link.h"
#include "engine/tween/tween_system.h"
#include "game/bots/off_mesh_link_extension.h"
#include "kit/navmesh_extension.h"
#include "kit/transform_extension.h"

namespace NPBot {

using engine::Input;

void AgentController::Awake() {
  agent_ = GetComponent<engine::NavMeshAgent>();
  corner.reserve(32);
  // Installed here, so an owner's OverrideOffMeshLink has to come after Awake or it is
  // overwritten.
  OffmeshLinkAction = [this](const Vector3& destination, GameObject* link,
                             std::function<void()> done) { Jump(destination, link, std::move(done)); };
}

// Both tweens run in the tween system, outside this component, so they are ended with it.
void AgentController::OnDestroy() {
  jumpTween.Kill();
  boostTween.Kill();
}

float AgentController::Acceleration() const {
  const engine::NavMeshAgent* a = Agent();
  return a ? a->speed * baseAcceleration : 0;
}

// Measured in a straight line to the agent's own destination, not to targetDestination; false
// without an agent.
bool AgentController::IsReachTarget() const {
  const engine::NavMeshAgent* a = Agent();
  return a && glm::length(transform().position() - a->destination()) < 0.5f;
}

bool AgentController::IsMoving() const { return glm::length(Velocity()) > 0.1f; }

// Relative to the agent's present speed limit, so a boosted bot at full run still reads about 1,
// not more.
float AgentController::SpeedPercent() const {
  const float max = MaxSpeed();
  return max > 0 ? glm::length(Velocity()) / max : 0;
}

float AgentController::MaxSpeed() const {
  const engine::NavMeshAgent* a = Agent();
  return a ? a->speed : 0;
}

Vector3 AgentController::Velocity() const {
  const engine::NavMeshAgent* a = Agent();
  return a ? a->velocity() : Vector3(0);
}

// Goes through SetDestination, so it too is ignored while a link is being crossed.
void AgentController::StopMove() { SetDestination(transform().position()); }

void AgentController::SetPosition(const Vector3& point) {
  engine::NavMeshAgent* a = Agent();
  if (!a || !a->isActiveAndEnabled()) {
    transform().SetPosition(point);
    return;
  }
  // A warp leaves any link the agent stood on.
  a->Warp(point);
  // Otherwise the agent would carry its old motion on from the new place.
  a->SetVelocity(Vector3(0));
}

void AgentController::SetDestination(const Vector3& position) {
  engine::NavMeshAgent* a = Agent();
  // Dropped, not queued: the bot asks again when it is free.
  if (!a || !a->isActiveAndEnabled() || isDoingOffMeshLink_) return;
  targetDestination = position;
  a->SetDestination(position);
}

Vector3 AgentController::GetReachablePosition(const Vector3& position) const {
  return KeltoExtension::NavmeshExtension::SamplePosition(position, 10);
}

// Three units beyond the distance at which the agent stops, so a bot that has halted at its target
// is still within range.
float AgentController::InteractionRange() const {
  const engine::NavMeshAgent* a = Agent();
  return (a ? a->stoppingDistance : 0) + 3;
}

void AgentController::Active(bool active) {
  isActivated_ = active;
  if (engine::NavMeshAgent* a = Agent()) a->SetEnabled(active);
}

void AgentController::SetPriority(int priority) {
  if (engine::NavMeshAgent* a = Agent()) a->SetAvoidancePriority(priority + 50);
}

// Remembers the value as the normal speed, the one Boost returns to and jump times are scaled by.
void AgentController::SetSpeed(float value) {
  speed = value;
  if (engine::NavMeshAgent* a = Agent()) a->SetSpeed(value);
  UpdateAcceleration();
}

void AgentController::UpdateAcceleration() {
  engine::NavMeshAgent* a = Agent();
  if (!a) return;
  // During the override after a link the raised acceleration must survive a speed change;
  // RestoreAcceleration later computes it from the speed of that moment.
  if (!isCheatingAcceleration_) a->acceleration = a->speed * baseAcceleration;
  a->angularSpeed = a->speed * baseAngularSpeed;
  a->ApplySettings();
}

void AgentController::Boost() {
  engine::NavMeshAgent* a = Agent();
  if (!a) return;
  // Added to the normal speed rather than the current one, so repeated boosts do not pile up: 3.5
  // + 3 = 6.5 each time.
  a->SetSpeed(maxBoostSpeed + speed);
  UpdateAcceleration();
  // A new boost restarts the clock; the old timer would otherwise cut it short.
  boostTween.Kill();
  engine::Ref<AgentController> self = this;
  // Only the speed comes back; acceleration and turning keep the boosted values until the
  // next change of speed.
  boostTween = engine::TweenSystem::Current().DelayedCall(
      timeBoostSpeed,
      [self] {
        if (AgentController* c = self.Get())
          if (engine::NavMeshAgent* agent = c->Agent()) agent->SetSpeed(c->speed);
      },
      true);
}

void AgentController::Update() {
  engine::NavMeshAgent* a = Agent();
  isOnOffMeshLink = a && a->isOnOffMeshLink();
  // Skipped when the agent crosses links itself, and while a crossing is already under way.
  if (a && a->isActiveAndEnabled() && !a->autoTraverseOffMeshLink && !isDoingOffMeshLink_ &&
      isOnOffMeshLink)
    StartOffmeshLink();
  // Corners are refreshed on every third update (the count must pass 2), so they can be two frames
  // old.
  if (++calculateCount > calculateInterval) {
    if (a)
      a->GetCorners(corner);
    else
      corner.clear();
    calculateCount = 0;
  }
  if (engine::Engine::Current().input().GetKeyDown(engine::Key::T)) Boost();
}

void AgentController::StartOffmeshLink() {
  engine::NavMeshAgent* a = Agent();
  if (!a) return;
  const engine::NavLinkState& link = a->currentLink();
  GameObject* owner = link.owner.Get();
  // Only the level's own links are crossed; anything else is tried again next frame.
  if (!owner || !owner->GetComponent<engine::NavMeshLink>()) return;
  a->SetUpdateRotation(false);
  // Set before the action runs: an action that calls done at once clears it again in
  // CompleteOffMeshLink, and setting it afterwards would leave it stuck.
  isDoingOffMeshLink_ = true;
  engine::Ref<AgentController> self = this;
  OffmeshLinkAction(link.end, owner, [self] {
    if (AgentController* c = self.Get()) c->CompleteOffMeshLink();
  });
}

void AgentController::CompleteOffMeshLink() {
  engine::NavMeshAgent* a = Agent();
  if (!a) return;
  if (changeAccelAfterOffMeshLink) {
    a->SetAcceleration(accelAfterOffMeshLink);
    isCheatingAcceleration_ = true;
    // A crossing soon after another drops the earlier timer, so the new override lasts its full
    // timeChangeAccel.
    StopTask(accelTask_);
    accelTask_ = StartTask(RestoreAcceleration());
  }
  a->SetUpdateRotation(true);
  isDoingOffMeshLink_ = false;
  a->CompleteOffMeshLink();
}

engine::Task AgentController::RestoreAcceleration() {
  co_await engine::WaitRealtime(timeChangeAccel);
  isCheatingAcceleration_ = false;
  if (engine::NavMeshAgent* a = Agent()) a->SetAcceleration(Acceleration());
}

Quaternion AgentController::FacingTo(const Vector3& point) const {
  return KeltoExtension::TransformExtension::GetCharacterLookRotation(transform().position(),
                                                                      point);
}

// The link's extension, if it has one, adds its bonus to the jump force; the bonus is also passed
// to OnStartJump. A jump still waiting to start is replaced.
void AgentController::Jump(const Vector3& destination, GameObject* link,
                           std::function<void()> finish) {
  const OffMeshLinkExtension* extension =
      link ? link->GetComponent<OffMeshLinkExtension>() : nullptr;
  const float bonus = extension ? extension->BonusForce : 0;
  StopTask(jumpTask_);
  jumpTask_ = StartTask(JumpTask(destination, bonus, std::move(finish)));
}

// Turns towards jumpFacing_ a frame at a time and keeps on through the flight, until isJumping_
// drops.
engine::Task AgentController::TurnTask() {
  while (isJumping_) {
    // The clamp keeps a long frame from overshooting: at jumpLookSpeed 10, 1/60 s turns by about
    // 0.17 of the rest, and 0.1 s or more turns all the way.
    const float t = std::clamp(engine::Time::deltaTime() * jumpLookSpeed, 0.0f, 1.0f);
    Quaternion to = jumpFacing_;
    const Quaternion from = transform().rotation();
    if (glm::dot(from, to) < 0) to = -to;  // the short way round
    transform().SetRotation(glm::normalize(glm::lerp(from, to, t)));
    co_await engine::NextFrame();
  }
}

// Takes its arguments by value, because the coroutine goes on after the caller's references may
// have ended.
engine::Task AgentController::JumpTask(Vector3 destination, float bonus,
                                       std::function<void()> finish) {
  jumpDestination = destination;
  jumpFacing_ = FacingTo(destination);
  // Must be set before the turn task starts, as that task's loop ends when it reads false.
  isJumping_ = true;
  StopTask(turnTask_);
  turnTask_ = StartTask(TurnTask());
  AgentController* self = this;
  co_await engine::WaitUntil([self] {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps rounding from making acos return NaN. The arc starts once the bot faces within 20
    // degrees of its target.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(self->transform().rotation(),
                                                          self->jumpFacing_)));
    return 2 * std::acos(cosHalf) * 57.2957795f < 20;
  });
  const engine::NavMeshAgent* a = Agent();
  const float agentSpeed = a && a->speed > 0 ? a->speed : speed;
  // A boosted agent runs faster than `speed`, and so jumps faster too.
  const float duration =
      std::max(minJumpTime, glm::length(destination - transform().position()) * baseJumpTime) *
      (speed / agentSpeed);
  OnStartJump(bonus);
  engine::Ref<AgentController> weak = this;
  jumpTween = engine::TweenSystem::Current()
                  .Jump(transform(), destination, jumpForce + bonus, 1, duration)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([weak, finish = std::move(finish)] {
                    // For a link crossing, finish completes the link first, so OnFinishJump
                    // listeners can already set a new destination. The handle is read only
                    // afterwards, in case finish destroyed the bot.
                    if (finish) finish();
                    if (AgentController* c = weak.Get()) {
                      c->isJumping_ = false;
                      c->OnFinishJump();
                    }
                  });
}

void AgentController::StopJump() {
  if (engine::NavMeshAgent* a = Agent()) a->SetUpdateRotation(true);
  isDoingOffMeshLink_ = false;
  // Also ends the turn task, which tests it on its next pass.
  isJumping_ = false;
  jumpTween.Kill();
  // A jump still turning towards its link would start its arc later: it ends here too.
  StopTask(jumpTask_);
}

// The direction the bot should face: the landing point in a jump, else the next path corner, else
// where it looks now.
Quaternion AgentController::GetTargetLook() const {
  if (isJumping_) return FacingTo(jumpDestination);
  if (corner.size() >= 2) {
    const Vector3 d = corner[1] - transform().position();
    // A squared length, so a corner nearer than about 0.45 is ignored; so short a direction would
    // make the facing jitter.
    if (glm::dot(d, d) > 0.2f) return FacingTo(corner[1]);
  }
  return transform().rotation();
}

}  // namespace NPBot
