/*
 * Wraps a navigation agent so that its owner can steer it without checking for a missing or
 * disabled one. Moves and warps are dropped unless the agent is enabled, and queries fall back to
 * plain values when there is none. Since Awake turns the agent off, Active(true) has to come
 * before a destination or position can take effect.
 */
#include "game/bots/navmesh_agent_c_controller_z.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "kit/navmesh_extension.h"

namespace NPBot {

using engine::Vector3;

void NavmeshAgentCControllerZ::Awake() {
  agent_ = GetComponent<engine::NavMeshAgent>();
  if (engine::NavMeshAgent* a = Agent()) a->SetEnabled(false);
}

bool NavmeshAgentCControllerZ::Enabled() const {
  const engine::NavMeshAgent* a = Agent();
  return a && a->isActiveAndEnabled();
}

bool NavmeshAgentCControllerZ::IsReachTarget() const {
  const engine::NavMeshAgent* a = Agent();
  return a && glm::length(transform().position() - a->destination()) < 0.5f;
}

bool NavmeshAgentCControllerZ::IsMoving() const {
  const engine::NavMeshAgent* a = Agent();
  return a && glm::length(a->velocity()) > 0.01f;
}

float NavmeshAgentCControllerZ::SpeedPercent() const {
  const engine::NavMeshAgent* a = Agent();
  return a && a->speed > 0 ? glm::length(a->velocity()) / a->speed : 0;
}

void NavmeshAgentCControllerZ::SetPosition(const engine::Transform& point) {
  if (!Enabled()) return;
  // The old velocity is cleared after the warp so that the agent does not carry it on from the new
  // place.
  Agent()->Warp(point.position());
  Agent()->SetVelocity(Vector3(0));
}

void NavmeshAgentCControllerZ::SetDestination(const Vector3& position) {
  if (Enabled()) Agent()->SetDestination(position);
}

void NavmeshAgentCControllerZ::RandomMove() {
  if (!Enabled()) return;
  engine::Random& random = engine::Random::Shared();
  Vector3 p;
  // Draws from a cube and rejects what lies outside the unit ball, so no direction is favoured:
  // (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again. With walkRadius 10, (0.5, 0,
  // 0.5) becomes an offset of (5, 0, 5).
  do {
    p = Vector3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
  } while (glm::dot(p, p) > 1);
  const Vector3 target =
      KeltoExtension::NavmeshExtension::SamplePosition(transform().position() + p * walkRadius,
                                                       walkRadius);
  // If no mesh point is found nearby, the previous destination stays.
  if (KeltoExtension::NavmeshExtension::IsSampled(target)) Agent()->SetDestination(target);
}

Vector3 NavmeshAgentCControllerZ::GetReachablePosition(const Vector3& position) const {
  return KeltoExtension::NavmeshExtension::SamplePosition(position, walkRadius);
}

float NavmeshAgentCControllerZ::InteractionRange() const {
  const engine::NavMeshAgent* a = Agent();
  return (a ? a->stoppingDistance : 0) + 3;
}

void NavmeshAgentCControllerZ::Active(bool active) {
  // Records what the owner asked for even without an agent; Enabled() asks the agent itself, so
  // the two can differ.
  isActivated_ = active;
  if (engine::NavMeshAgent* a = Agent()) a->SetEnabled(active);
}

void NavmeshAgentCControllerZ::SetSpeed(float speed) {
  if (engine::NavMeshAgent* a = Agent()) a->SetSpeed(speed);
}

}  // namespace NPBot
