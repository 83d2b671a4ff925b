#pragma once
#include "engine/physics/collider.h"

namespace engine {

// Scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

  static void Reflect(Reflector<SphereCollider>& r) {
    r.Base<Collider>();
    r.Field("radius", &SphereCollider::radius_);
  }
  ColliderShape Shape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
