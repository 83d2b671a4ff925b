/*
 * Pulls the camera in along its line to the target when a sphere cast hits; triggers do not count.
 */
#include "engine/camera/camera_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"

namespace engine {

void CameraCollider::Resolve(const Vector3& target, CameraState& state) const {
  lastHit_ = false;
  const Vector3 offset = state.position - target;
  const float distance = std::sqrt(glm::dot(offset, offset));
  // Returning here also keeps a zero distance out of the division below, as long as
  // minimumDistance is not negative.
  if (distance <= minimumDistance) return;
  const Vector3 dir = offset / distance;
  RaycastHit hit;
  if (!Physics::Get().SphereCast(target, radius, dir, hit, distance, layerMask,
                                 QueryTriggerInteraction::Ignore))
    return;
  lastHit_ = true;
  // A hit at 3 on a line of 5 puts the camera 3 from the target.
  state.position = target + dir * std::max(hit.distance, minimumDistance);
}

void CameraCollider::Reflect(Reflector<CameraCollider>& r) {
  r.Field("layerMask", &CameraCollider::layerMask)
      .Field("radius", &CameraCollider::radius)
      .Field("minimumDistance", &CameraCollider::minimumDistance);
}

}  // namespace engine
