/*
 * Keeps a box's full edge lengths, reflected as "size", and builds its collider shape from them
 * for a given scale.
 */
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

  static void Reflect(Reflector<BoxCollider>& r) {
    r.Base<Collider>();
    r.Field("size", &BoxCollider::size_);
  }
  ColliderShape Shape(const Vector3& scale) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
