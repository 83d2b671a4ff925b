#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  ShapeChanged();  // a trigger leaves its body's compound, a solid one joins it
}

void Collider::SetCenter(const Vector3& c) {
  center_ = c;
  if (physics_) physics_->PlaceCollider(key_);
}

void Collider::ShapeChanged() {
  if (physics_) physics_->RebuildCollider(key_);
}

Rigidbody* Collider::attachedRigidbody() const {
  return physics_ ? physics_->AttachedBody(key_) : nullptr;
}

Bounds Collider::bounds() const {
  if (physics_)
    if (const auto b = physics_->ColliderBounds(key_)) return *b;
  const Vector3 p = transform().TransformPoint(center_);
  return {p, p};
}

void Collider::OnEnable() {
  if (physics_) return;  // enabled again by a handler of its own exit
  Physics& physics = gameObject().world().engine().Get<Physics>();
  physics.AddCollider(*this, key_);
  physics_ = &physics;
}

void Collider::OnDisable() {
  if (!physics_) return;
  physics_->EndPairsOf(*this);
  // An exit handler may have enabled it again.
  if (isActiveAndEnabled()) return;
  physics_->RemoveCollider(key_);
  physics_ = nullptr;
}

}  // namespace engine
