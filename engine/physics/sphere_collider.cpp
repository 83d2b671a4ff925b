/*
 * Turns one radius into a Bullet sphere for the owner's scale.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include "engine/physics/bullet_world.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
  const float s = std::max({scale.x, scale.y, scale.z});
  // The floor keeps a zero radius or scale from making an empty sphere.
  return std::make_unique<btSphereShape>(std::max(radius_ * s, 1e-4f));
}

}  // namespace engine
