/*
 * Reports a collider's enabling, disabling and property changes to the engine's Physics, which
 * builds and places its shape, and reads the world box back from the Bullet object that carries
 * that shape.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::ToVec;

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  ShapeChanged();  // a trigger leaves its body's compound, a solid one joins it
}

void Collider::SetCenter(const Vector3& c) {
  center_ = c;
  if (physics_) physics_->PlaceCollider(*this);
}

void Collider::ShapeChanged() {
  if (physics_) physics_->RebuildShape(*this);
}

void Collider::OnEnable() { gameObject().world().engine().Get<Physics>().Register(*this); }

void Collider::OnDisable() {
  Physics* physics = gameObject().world().engine().Find<Physics>();
  if (!physics) return;
  // Pairs end while the collider is still registered, since the handlers may change its state and
  // the check below decides only after they have run.
  physics->EndPairsOf(*this);
  // An exit handler may have enabled it again.
  if (!isActiveAndEnabled()) physics->Unregister(*this);
}

Bounds Collider::bounds() const {
  btVector3 lo, hi;
  if (object_) {
    shape_->getAabb(object_->getWorldTransform(), lo, hi);
  } else if (body_ && childIndex_ >= 0) {
    // The body's pose times the child's local pose gives the collider's world pose.
    shape_->getAabb(
        body_->body_->getWorldTransform() * body_->compound_->getChildTransform(childIndex_), lo,
        hi);
  } else {
    const Vector3 p = transform().TransformPoint(center_);
    return {p, p};
  }
  return {ToVec(lo), ToVec(hi)};
}

}  // namespace engine
