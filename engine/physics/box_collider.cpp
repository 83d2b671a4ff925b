/*
 * Builds a Bullet box from the collider's size and scale.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>

#include "engine/physics/bullet_world.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& s) {
  size_ = s;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
  // Bullet takes half extents: size 2 at scale -3 gives 3. The floor keeps a zero size from making
  // a flat box.
  const Vector3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vector3(1e-4f));
  return std::make_unique<btBoxShape>(physics_detail::ToBt(half));
}

}  // namespace engine
