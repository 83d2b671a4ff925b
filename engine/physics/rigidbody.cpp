/*
 * Keeps a Bullet body in step with a component's fields and attached colliders. Setters store the
 * field first and touch Bullet only once Physics has taken the body on, so values set earlier are
 * kept until then. Rebuild makes the compound shape anew and then calls ApplyMassAndFlags, which
 * setters that leave the shape alone call directly. Forces and velocities go straight to the body
 * and wake it, while moves are only recorded for the next step.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToVec;

namespace {

// Per-second drag as Bullet's per-step damping factor: v *= exp(-drag * dt).
btScalar Damping(float drag) { return std::clamp(1 - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }

}  // namespace

// Defined here because the header only forward-declares the Bullet types that the unique_ptr
// members must be able to delete.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { gameObject().world().engine().Get<Physics>().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (physics_) physics_->RemoveBody(*this);
}

// Needs physics_ and body_ to be set. The body leaves the world while its shape and flags change,
// because Bullet picks its collision group and bounds when it is added.
void Rigidbody::Rebuild() {
  btDiscreteDynamicsWorld& world = physics_->bullet().world;
  if (body_->getBroadphaseHandle()) world.removeRigidBody(body_.get());
  auto compound = std::make_unique<btCompoundShape>();
  for (size_t i = 0; i < children_.size(); ++i) {
    Collider& c = *children_[i];
    // Queries find the collider of a hit by its child index, so this must match the order of
    // addChildShape.
    c.childIndex_ = static_cast<int>(i);
    compound->addChildShape(Physics::ChildPose(c, *this), c.shape_.get());
  }
  if (children_.empty()) {
    // Bullet wants a shape; this one has no contact response and no collider behind it.
    if (!placeholder_) placeholder_ = std::make_unique<btSphereShape>(0.01f);
    compound->addChildShape(btTransform::getIdentity(), placeholder_.get());
  }
  // The body gets the new shape before the move below frees the old one.
  body_->setCollisionShape(compound.get());
  compound_ = std::move(compound);
  ApplyMassAndFlags();
  world.addRigidBody(body_.get());
}

void Rigidbody::ApplyMassAndFlags() {
  btRigidBody& b = *body_;
  int flags = b.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (children_.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (isKinematic_) {
    b.setMassProps(0, btVector3(0, 0, 0));
    // Must follow setMassProps, which marks a body of zero mass as static; these flags replace
    // that mark with kinematic.
    b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Zero mass would mean immovable to Bullet, so a dynamic body gets at least 1e-4.
    const btScalar m = std::max(mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    compound_->calculateLocalInertia(m, inertia);
    b.setMassProps(m, inertia);
    b.setCollisionFlags(flags);
    b.forceActivationState(ACTIVE_TAG);
    b.setDeactivationTime(0);
  }
  b.updateInertiaTensor();
  const bool gravity = useGravity_ && !isKinematic_;
  b.setFlags(gravity ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                     : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.setGravity(gravity ? ToBt(physics_->gravity()) : btVector3(0, 0, 0));
  // Bullet scales velocity by (1 - damping)^dt. Example: drag 1 gives damping 0.632, and a 0.5 s
  // step leaves 0.368^0.5 = 0.607 of the speed, which is exp(-0.5).
  b.setDamping(Damping(drag_), Damping(angularDrag_));
  const btScalar turn = freezeRotation_ ? 0 : 1;
  b.setAngularFactor(btVector3(turn, turn, turn));
}

void Rigidbody::SetIsKinematic(bool on) {
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  if (!physics_) return;
  if (!on) body_->setInterpolationWorldTransform(body_->getWorldTransform());
  Rebuild();
}

void Rigidbody::SetMass(float m) {
  mass_ = m;
  if (physics_) Rebuild();
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  if (physics_) ApplyMassAndFlags();
}

void Rigidbody::SetDrag(float d) {
  drag_ = d;
  if (physics_) ApplyMassAndFlags();
}

void Rigidbody::SetAngularDrag(float d) {
  angularDrag_ = d;
  if (physics_) ApplyMassAndFlags();
}

void Rigidbody::SetFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (physics_) ApplyMassAndFlags();
}

Vector3 Rigidbody::velocity() const {
  return body_ ? ToVec(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  // Also stored in the field, so a velocity set before the body exists is not lost.
  velocity_ = v;
  if (!body_) return;
  body_->setLinearVelocity(ToBt(v));
  body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return body_ ? ToVec(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  if (!body_) return;
  body_->setAngularVelocity(ToBt(w));
  body_->activate(true);
}

Vector3 Rigidbody::position() const {
  return body_ ? ToVec(body_->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
  return body_ ? physics_detail::ToQuat(body_->getWorldTransform().getRotation())
               : transform().rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // A kinematic body has zero inverse mass, so the division for Acceleration depends on this
  // check.
  if (!body_ || isKinematic_) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Dividing by the inverse mass multiplies by the mass: at mass 2, an acceleration of 3
      // becomes a force of 6.
      body_->applyCentralForce(f / body_->getInvMass());
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body_->setLinearVelocity(body_->getLinearVelocity() + f);
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  const btVector3 t = ToBt(torque);
  // Bullet stores the inverse; inverting it gives the world inertia that turns an angular
  // acceleration into a torque.
  const btMatrix3x3 inertia = body_->getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      body_->applyTorque(inertia * t);
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + t);
      break;
  }
  body_->activate(true);
}

void Rigidbody::MovePosition(const Vector3& p) {
  movePosition_ = p;
  // The flag marks a pending target, since any position, even the origin, is a valid one. A second
  // call before the step replaces the first.
  hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  moveRotation_ = glm::normalize(q);
  hasMoveRotation_ = true;
}

void Rigidbody::Sleep() {
  if (!body_ || isKinematic_) return;
  // Velocities are cleared first, so the body does not resume its old motion when woken.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
