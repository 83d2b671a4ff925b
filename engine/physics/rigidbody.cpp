/*
 * Stores a body's settings and velocities in the component and passes changes on to Physics under
 * key_. Whether physics_ is set decides the path: while it is, velocity and pose are read from the
 * simulation; otherwise they come from the stored fields and the transform. Setters write the
 * field first, so a value set while disabled is kept.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace engine {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  if (physics_) return;
  Physics& physics = gameObject().world().engine().Get<Physics>();
  // physics_ is still null during this call, so velocity() and position() asked from inside it
  // give the stored velocity and the transform's pose.
  physics.AddBody(*this, key_);
  physics_ = &physics;
}

void Rigidbody::OnDisable() {
  if (!physics_) return;
  // Read while physics_ is still set; afterwards velocity() would only return the old field.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  Physics* physics = physics_;
  physics_ = nullptr;  // its colliders look for another body from now on
  physics->RemoveBody(key_);
}

void Rigidbody::SetIsKinematic(bool on) {
  // An unchanged value returns early and spares the rebuild.
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  if (physics_) physics_->RebuildBody(key_, true);
}

void Rigidbody::SetMass(float m) {
  mass_ = m;
  if (physics_) physics_->RebuildBody(key_, true);
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  if (physics_) physics_->RebuildBody(key_, false);
}

void Rigidbody::SetDrag(float d) {
  drag_ = d;
  if (physics_) physics_->RebuildBody(key_, false);
}

void Rigidbody::SetAngularDrag(float d) {
  angularDrag_ = d;
  if (physics_) physics_->RebuildBody(key_, false);
}

void Rigidbody::SetFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (physics_) physics_->RebuildBody(key_, false);
}

Vector3 Rigidbody::velocity() const {
  return physics_ ? physics_->BodyVelocity(key_, false) : velocity_;
}

// While enabled the getter ignores velocity_, which OnDisable later overwrites with the simulated
// value.
void Rigidbody::SetVelocity(const Vector3& v) {
  velocity_ = v;
  if (physics_) physics_->SetBodyVelocity(key_, v, false);
}

Vector3 Rigidbody::angularVelocity() const {
  return physics_ ? physics_->BodyVelocity(key_, true) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  if (physics_) physics_->SetBodyVelocity(key_, w, true);
}

Vector3 Rigidbody::position() const {
  return physics_ ? physics_->BodyPose(key_).first : transform().position();
}

Quaternion Rigidbody::rotation() const {
  return physics_ ? physics_->BodyPose(key_).second : transform().rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (physics_ && !isKinematic_) physics_->PushBody(key_, force, mode, false);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (physics_ && !isKinematic_) physics_->PushBody(key_, torque, mode, true);
}

void Rigidbody::MovePosition(const Vector3& p) {
  // The null pointer marks the part of the pose that is not being moved; MoveRotation does the
  // reverse.
  if (physics_) physics_->MoveBody(key_, &p, nullptr);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  const Quaternion n = glm::normalize(q);
  if (physics_) physics_->MoveBody(key_, nullptr, &n);
}

void Rigidbody::Sleep() {
  if (physics_ && !isKinematic_) physics_->SetBodySleeping(key_, true);
}

// Unlike Sleep, this is also passed on for kinematic bodies.
void Rigidbody::WakeUp() {
  if (physics_) physics_->SetBodySleeping(key_, false);
}

bool Rigidbody::IsSleeping() const { return physics_ && physics_->BodySleeping(key_); }

}  // namespace engine
