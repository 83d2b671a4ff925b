/*
 * Builds the sphere's collision shape from its radius and scale.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

ColliderShape SphereCollider::Shape(const Vector3& scale) const {
  ColliderShape s{.kind = ColliderShape::Kind::Sphere};
  // Radius 0.5 at scale (1, 3, 2) gives 1.5; the floor keeps it above zero.
  s.radius = std::max(radius_ * std::max({scale.x, scale.y, scale.z}), 1e-4f);
  return s;
}

}  // namespace engine
