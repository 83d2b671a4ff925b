/*
 * Turns a box's size into a scaled collision shape.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>

namespace engine {

void BoxCollider::SetSize(const Vector3& s) {
  size_ = s;
  ShapeChanged();
}

ColliderShape BoxCollider::Shape(const Vector3& scale) const {
  ColliderShape s{.kind = ColliderShape::Kind::Box};
  // Size 2 at scale -3 gives 3; a zero edge becomes 1e-4.
  s.halfExtents = glm::max(glm::abs(size_ * scale) * 0.5f, Vector3(1e-4f));
  return s;
}

}  // namespace engine
