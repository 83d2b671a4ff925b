#pragma once
// An agent of the engine's crowd: it steers its object along the mesh to a destination,
// avoiding the other agents. While enabled it moves its object each frame (after timed tasks)
// and, with `updateRotation`, turns it towards where it goes at `angularSpeed`.
//
// Links: with `autoTraverseOffMeshLink` the agent crosses a link by itself; without it the
// agent stops on the link's start, reports the link (isOnOffMeshLink, currentLink) and waits
// for its owner to move the object across and call CompleteOffMeshLink.
//
// Moving the object from code while the agent walks warps the agent there.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/nav/navigation.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  // Settings; after a change while enabled, call ApplySettings (the setters do).
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;  // degrees per second
  float stoppingDistance = 0;
  float radius = 0.5f;
  float height = 2.0f;
  int avoidancePriority = 50;  // 0 most important .. 99 least
  bool autoTraverseOffMeshLink = true;
  bool updatePosition = true;
  bool updateRotation = true;
  int areaMask = NavAreas::kAllAreas;

  void SetSpeed(float v) { speed = v; ApplySettings(); }
  void SetAcceleration(float v) { acceleration = v; ApplySettings(); }
  void SetAngularSpeed(float v) { angularSpeed = v; ApplySettings(); }
  void SetStoppingDistance(float v) { stoppingDistance = v; ApplySettings(); }
  void SetAvoidancePriority(int v) { avoidancePriority = v; ApplySettings(); }
  void SetAutoTraverseOffMeshLink(bool v) { autoTraverseOffMeshLink = v; ApplySettings(); }
  void SetUpdateRotation(bool v) { updateRotation = v; }
  void ApplySettings();

  // False (and nothing changes) while disabled or when no mesh lies near `target`.
  bool SetDestination(const Vector3& target);
  // Where it goes: the mesh point nearest the last accepted target; its own place with none.
  Vector3 destination() const;
  void ResetPath();
  bool hasPath() const;
  float remainingDistance() const;
  bool Warp(const Vector3& position);
  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  bool isOnOffMeshLink() const { return currentLink().onLink; }
  const NavLinkState& currentLink() const;
  void CompleteOffMeshLink();
  bool isOnNavMesh() const;
  // The corners of its path from where it stands to its destination (cleared first).
  void GetCorners(std::vector<Vector3>& out) const;

  HandleId navKey() const { return key_; }
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<NavMeshAgent>& r) {
    r.Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("areaMask", &NavMeshAgent::areaMask);
  }

 private:
  Navigation* nav_ = nullptr;  // while enabled
  HandleId key_;
};

}  // namespace engine
