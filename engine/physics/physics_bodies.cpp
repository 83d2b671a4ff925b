// The Rigidbody records of Physics: Bullet bodies whose compound holds their solid colliders.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;
using physics_detail::ToBt;
using physics_detail::ToVec;

namespace {

// Per-second drag as Bullet's per-step damping factor: v *= exp(-drag * dt).
btScalar Damping(float drag) { return std::clamp(1 - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }

}  // namespace

// Does nothing when the key already finds a record. The body starts with mass 0 and no shape;
// Rebuild gives it both and puts it in the world.
void Physics::AddBody(Rigidbody& b, HandleId& key) {
  if (bullet_->bodies.Find(key)) return;
  BodyRecord r;
  r.rigidbody = &b;
  // Stored together with the pose set below, so the version matches the pose the body starts from.
  r.syncedVersion = b.transform().version();
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, nullptr);
  r.body = std::make_unique<btRigidBody>(info);
  r.body->setUserPointer(&b);
  r.body->setUserIndex(physics_detail::kBodyObject);
  r.body->setWorldTransform(ToBt(b.transform().position(), b.transform().rotation()));
  // Bullet derives a kinematic body's velocity from the change between this transform and the
  // world one. Left at the origin, it would show up as a huge jump.
  r.body->setInterpolationWorldTransform(r.body->getWorldTransform());
  key = bullet_->bodies.Insert(std::move(r));
  // Insert took the record by move, so the stored one has to be looked up; `r` is empty by now.
  BodyRecord& added = *bullet_->bodies.Find(key);
  Rebuild(added);
  // Not simulated yet: these are the velocities it kept.
  added.body->setLinearVelocity(ToBt(b.velocity()));
  added.body->setAngularVelocity(ToBt(b.angularVelocity()));
  // Claim the colliders that belong to this body now.
  std::vector<Collider*> colliders;
  b.gameObject().GetComponentsInChildren<Collider>(colliders);
  for (Collider* c : colliders) {
    ColliderRecord* cr = bullet_->colliders.Find(c->physicsKey());
    // Skips colliders without a record, those already on this body, controllers, and those
    // FindBody gives to another body. The comparison needs `key` to be set already.
    if (cr && cr->body != key && !c->isController() && FindBody(*c) == key) Reattach(*cr);
  }
}

// Safe to repeat: a key that finds nothing is just cleared. What is needed from the record is
// taken out before Erase destroys it.
void Physics::RemoveBody(HandleId& key) {
  BodyRecord* found = bullet_->bodies.Find(key);
  if (!found) {
    key = {};
    return;
  }
  // The world keeps only a raw pointer, so the body must leave it before Erase frees the body.
  bullet_->world.removeRigidBody(found->body.get());
  Rigidbody& b = *found->rigidbody;
  std::vector<HandleId> attached = std::move(found->children);
  attached.insert(attached.end(), found->followers.begin(), found->followers.end());
  bullet_->bodies.Erase(key);
  key = {};  // FindBody passes it by from now on
  // Colliders about to go inactive with the object need no new home.
  const bool stays = b.gameObject().activeInHierarchy() && !b.gameObject().destroying();
  for (HandleId k : attached) {
    ColliderRecord* c = bullet_->colliders.Find(k);
    if (!c) continue;
    // The index referred to the compound that went away with the body.
    c->childIndex = -1;
    if (stays)
      Reattach(*c);
    else
      Detach(*c);
  }
}

// Builds a new compound from `children` and adds the body to the world again. Every key in
// `children` must find a live record, since the lookup is not checked.
void Physics::Rebuild(BodyRecord& b) {
  btDiscreteDynamicsWorld& world = bullet_->world;
  // A new body has no broadphase handle yet. Bullet picks the collision filter group when a body
  // is added, so a change between kinematic and dynamic needs this removal and re-adding.
  if (b.body->getBroadphaseHandle()) world.removeRigidBody(b.body.get());
  auto compound = std::make_unique<btCompoundShape>();
  for (size_t i = 0; i < b.children.size(); ++i) {
    ColliderRecord& c = *bullet_->colliders.Find(b.children[i]);
    // Child i of the compound is children[i]; keeping both in the same order is what lets a child
    // index lead back to its collider.
    c.childIndex = static_cast<int>(i);
    compound->addChildShape(physics_detail::ChildPose(*c.collider, *b.rigidbody), c.shape.get());
  }
  if (b.children.empty()) {
    // Bullet wants a shape; this one has no contact response and no collider behind it.
    if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.01f);
    compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
  }
  b.body->setCollisionShape(compound.get());
  // The old compound is freed here, after the body has been pointed at the new one. The child
  // shapes survive, as a compound does not own them.
  b.compound = std::move(compound);
  // Must follow the compound's assignment, because the inertia is computed from it.
  ApplyMassAndFlags(b);
  world.addRigidBody(b.body.get());
}

void Physics::ApplyMassAndFlags(BodyRecord& r) {
  const Rigidbody& rb = *r.rigidbody;
  btRigidBody& b = *r.body;
  // Read before setMassProps, which marks a body of mass 0 as static; writing `flags` back
  // afterwards drops that mark.
  int flags = b.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (r.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (rb.isKinematic()) {
    b.setMassProps(0, btVector3(0, 0, 0));
    b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Bullet takes mass 0 to mean immovable, so a dynamic body gets at least 0.0001.
    const btScalar m = std::max(rb.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    r.compound->calculateLocalInertia(m, inertia);
    b.setMassProps(m, inertia);
    b.setCollisionFlags(flags);
    // Forced because setActivationState will not replace DISABLE_DEACTIVATION, which a body that
    // was kinematic still has. It also wakes a sleeping body on any field change.
    b.forceActivationState(ACTIVE_TAG);
    b.setDeactivationTime(0);
  }
  b.updateInertiaTensor();
  const bool gravity = rb.useGravity() && !rb.isKinematic();
  // Without this flag, Bullet would overwrite the body's own gravity with the world's when the
  // body is added.
  b.setFlags(gravity ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                     : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Bullet stores gravity as a force, using the current mass, so this comes after setMassProps.
  b.setGravity(gravity ? ToBt(gravity_) : btVector3(0, 0, 0));
  // Bullet scales velocity by (1 - damping)^dt. Drag 2 gives damping of about 0.865, and a 0.02 s
  // step then keeps 0.135^0.02, about 96% of the speed.
  b.setDamping(Damping(rb.drag()), Damping(rb.angularDrag()));
  const btScalar turn = rb.freezeRotation() ? 0 : 1;
  b.setAngularFactor(btVector3(turn, turn, turn));
}

void Physics::RebuildBody(HandleId key, bool reshape) {
  BodyRecord* r = bullet_->bodies.Find(key);
  if (!r) return;
  // Without `reshape` the body stays in the world with its present compound and filter group, so a
  // switch between kinematic and dynamic has to pass true.
  if (!reshape) {
    ApplyMassAndFlags(*r);
    return;
  }
  // Kinematic until now: it starts simulating from where it stands.
  if (!r->rigidbody->isKinematic() && r->body->isKinematicObject())
    r->body->setInterpolationWorldTransform(r->body->getWorldTransform());
  Rebuild(*r);
}

Vector3 Physics::BodyVelocity(HandleId key, bool angular) const {
  const BodyRecord* r = bullet_->bodies.Find(key);
  if (!r) return Vector3(0);
  return ToVec(angular ? r->body->getAngularVelocity() : r->body->getLinearVelocity());
}

void Physics::SetBodyVelocity(HandleId key, const Vector3& v, bool angular) {
  BodyRecord* r = bullet_->bodies.Find(key);
  if (!r) return;
  if (angular)
    r->body->setAngularVelocity(ToBt(v));
  else
    r->body->setLinearVelocity(ToBt(v));
  // Bullet does not move a sleeping body, so a new velocity would have no effect until something
  // else woke it.
  r->body->activate(true);
}

std::pair<Vector3, Quaternion> Physics::BodyPose(HandleId key) const {
  const BodyRecord* r = bullet_->bodies.Find(key);
  // No record gives the origin and no rotation (w comes first).
  if (!r) return {Vector3(0), Quaternion(1, 0, 0, 0)};
  const btTransform& pose = r->body->getWorldTransform();
  return {ToVec(pose.getOrigin()), physics_detail::ToQuat(pose.getRotation())};
}

// Force and Acceleration add to the force Bullet applies over the next step; Impulse and
// VelocityChange alter the velocity at once. Acceleration and VelocityChange do not depend on
// mass.
void Physics::PushBody(HandleId key, const Vector3& amount, ForceMode mode, bool torque) {
  BodyRecord* r = bullet_->bodies.Find(key);
  if (!r) return;
  btRigidBody& b = *r->body;
  const btVector3 a = ToBt(amount);
  if (torque) {
    switch (mode) {
      case ForceMode::Force:
        b.applyTorque(a);
        break;
      case ForceMode::Acceleration:
        // Inverting the inverse tensor gives the world-space inertia, and inertia times `a` is the
        // torque that produces angular acceleration `a`.
        b.applyTorque(b.getInvInertiaTensorWorld().inverse() * a);
        break;
      case ForceMode::Impulse:
        b.applyTorqueImpulse(a);
        break;
      case ForceMode::VelocityChange:
        b.setAngularVelocity(b.getAngularVelocity() + a);
        break;
    }
  } else {
    switch (mode) {
      case ForceMode::Force:
        b.applyCentralForce(a);
        break;
      case ForceMode::Acceleration:
        // Dividing by the inverse mass multiplies by the mass: 3 m/s² on 4 kg becomes a force of
        // 12 N.
        b.applyCentralForce(a / b.getInvMass());
        break;
      case ForceMode::Impulse:
        b.applyCentralImpulse(a);
        break;
      case ForceMode::VelocityChange:
        b.setLinearVelocity(b.getLinearVelocity() + a);
        break;
    }
  }
  b.activate(true);
}

// Only records the target. Position and rotation have separate flags, so setting one leaves the
// other alone, and a later call before the sync replaces the earlier target.
void Physics::MoveBody(HandleId key, const Vector3* position, const Quaternion* rotation) {
  BodyRecord* r = bullet_->bodies.Find(key);
  if (!r) return;
  if (position) {
    r->movePosition = *position;
    r->hasMovePosition = true;
  }
  if (rotation) {
    r->moveRotation = *rotation;
    r->hasMoveRotation = true;
  }
}

void Physics::SetBodySleeping(HandleId key, bool sleep) {
  BodyRecord* r = bullet_->bodies.Find(key);
  if (!r) return;
  if (!sleep) {
    r->body->activate(true);
    return;
  }
  // Cleared so that the body does not carry on with its old motion when it wakes.
  r->body->setLinearVelocity(btVector3(0, 0, 0));
  r->body->setAngularVelocity(btVector3(0, 0, 0));
  // Not forced, so a kinematic body, which has DISABLE_DEACTIVATION, keeps that state.
  r->body->setActivationState(ISLAND_SLEEPING);
}

bool Physics::BodySleeping(HandleId key) const {
  const BodyRecord* r = bullet_->bodies.Find(key);
  // A body that is only about to fall asleep counts as awake, and so does a missing record.
  return r && r->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
