/*
 * Builds a Bullet capsule along the chosen axis from radius, height and scale.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>

#include "engine/physics/bullet_world.h"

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

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
  // Clamped again because Reflect binds the field directly, past SetDirection; it also indexes
  // `scale` below.
  const int axis = std::clamp(direction_, 0, 2);
  const float along = scale[axis];
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = std::max(radius_ * across, 1e-4f);
  // Bullet's height leaves out the caps: at scale 1, radius 0.5 and height 2 give 1, while height
  // 0.8 gives 0, a sphere.
  const float segment = std::max(height_ * along - 2 * r, 0.0f);
  switch (axis) {
    case kX:
      return std::make_unique<btCapsuleShapeX>(r, segment);
    case kZ:
      return std::make_unique<btCapsuleShapeZ>(r, segment);
    default:
      return std::make_unique<btCapsuleShape>(r, segment);
  }
}

}  // namespace engine
