#pragma once
#include "engine/physics/collider.h"

namespace engine {

// `height` is end to end, caps included; below 2 x radius the capsule is a sphere.
class CapsuleCollider : public Collider {
 public:
  enum Axis { kX = 0, kY = 1, kZ = 2 };

  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

  static void Reflect(Reflector<CapsuleCollider>& r) {
    r.Base<Collider>();
    r.Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
  }
  ColliderShape Shape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = kY;
};

}  // namespace engine
