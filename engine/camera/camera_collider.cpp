#include "engine/camera/camera_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// What the target moves with: the nearest object at or above it with a character controller or
// a body, else the target itself. A platform the character rides is above that, so it still
// counts as an obstacle.
const Transform& Mover(const Transform& target) {
  for (const Transform* t = &target; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (go.GetComponent<CharacterController>() || go.GetComponent<Rigidbody>()) return *t;
  }
  return target;
}

}  // namespace

void CameraCollider::Resolve(const Transform& target, CameraState& state) const {
  lastHit_ = false;
  const Vector3 from = target.position();
  const Vector3 offset = state.position - from;
  const float distance = std::sqrt(glm::dot(offset, offset));
  if (distance <= minimumDistance) return;
  const Vector3 dir = offset / distance;
  // The cast starts inside the character's own capsule: skipping it keeps Bullet from solving
  // a penetration only to throw the hit away.
  RaycastHit hit;
  if (!Physics::Get().SphereCast(from, radius, dir, hit, distance,
                                 {.layerMask = layerMask,
                                  .triggers = QueryTriggerInteraction::Ignore,
                                  .ignoreHierarchy = &Mover(target)}))
    return;
  lastHit_ = true;
  state.position = from + dir * std::max(hit.distance, minimumDistance);
}

void CameraCollider::Reflect(Reflector<CameraCollider>& r) {
  r.Field("layerMask", &CameraCollider::layerMask)
      .Field("radius", &CameraCollider::radius)
      .Field("minimumDistance", &CameraCollider::minimumDistance);
}

}  // namespace engine
