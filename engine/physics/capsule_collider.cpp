/*
 * Keeps a capsule's dimensions and turns them into geometry at a given scale; its setters end in a
 * rebuild request to the base class.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

ColliderShape CapsuleCollider::Shape(const Vector3& scale) const {
  const int axis = std::clamp(direction_, 0, 2);
  const float along = scale[axis];
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  ColliderShape s{.kind = ColliderShape::Kind::Capsule, .axis = axis};
  s.radius = std::max(radius_ * across, 1e-4f);
  // With radius 0.5 and height 2 the segment is 1; height 0.8 clamps to 0.
  s.segment = std::max(height_ * along - 2 * s.radius, 0.0f);
  return s;
}

}  // namespace engine
