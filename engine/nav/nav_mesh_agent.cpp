/*
 * Passes the component's calls on to Navigation, which keeps the agent's destination, crowd slot
 * and link state under `key_`. OnEnable registers the agent and sets `nav_`; OnDisable removes it
 * and clears the pointer, so a null `nav_` means disabled. Calls then do nothing or give a neutral
 * answer.
 */
#include "engine/nav/nav_mesh_agent.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// Handed out by reference, so it has to outlive the call.
const NavLinkState kNoLink{};
}

void NavMeshAgent::OnEnable() {
  if (nav_) return;
  nav_ = &gameObject().world().engine().Get<Navigation>();
  nav_->AddAgent(*this, key_);
}

void NavMeshAgent::OnDisable() {
  if (!nav_) return;
  nav_->RemoveAgent(key_);
  nav_ = nullptr;
}

void NavMeshAgent::ApplySettings() {
  if (nav_) nav_->UpdateAgentParams(key_);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  return nav_ && nav_->SetAgentDestination(key_, target);
}

Vector3 NavMeshAgent::destination() const {
  return nav_ ? nav_->AgentDestination(key_) : transform().position();
}

void NavMeshAgent::ResetPath() {
  if (nav_) nav_->ResetAgentPath(key_);
}

bool NavMeshAgent::hasPath() const { return nav_ && nav_->AgentHasPath(key_); }

float NavMeshAgent::remainingDistance() const {
  // Zero only while disabled; an enabled agent without a destination gets infinity.
  return nav_ ? nav_->AgentRemainingDistance(key_) : 0.0f;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!nav_) {
    // With no agent registered there is no mesh test, so this succeeds for any position.
    transform().SetPosition(position);
    return true;
  }
  return nav_->WarpAgent(key_, position);
}

Vector3 NavMeshAgent::velocity() const { return nav_ ? nav_->AgentVelocity(key_) : Vector3(0); }

void NavMeshAgent::SetVelocity(const Vector3& v) {
  if (nav_) nav_->SetAgentVelocity(key_, v);
}

const NavLinkState& NavMeshAgent::currentLink() const {
  return nav_ ? nav_->AgentLink(key_) : kNoLink;
}

void NavMeshAgent::CompleteOffMeshLink() {
  if (nav_) nav_->CompleteAgentLink(key_);
}

bool NavMeshAgent::isOnNavMesh() const { return nav_ && nav_->AgentOnMesh(key_); }

void NavMeshAgent::GetCorners(std::vector<Vector3>& out) const {
  if (nav_)
    nav_->AgentCorners(key_, out);
  else
    out.clear();
}

}  // namespace engine
