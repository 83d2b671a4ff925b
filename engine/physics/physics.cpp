/*
 * Mirrors the engine's colliders and bodies into a Bullet world and steps it. Register gives a
 * collider either a place in its body's compound or a collision object of its own; the lists
 * colliders_, movers_ and bodies_ hold what is registered. In FixedStep, SyncTransforms pushes
 * changed transforms into Bullet, the simulation runs, WriteBackBodies copies dynamic poses back,
 * and FindTriggerPairs feeds the tracker that then dispatches. Transform version numbers tell
 * outside changes from the step's own writes. PairFilter decides which pairs may make contacts,
 * while triggers are kept out of it and found by a separate scan.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics_detail {

// Reads the user index to learn what the user pointer means: a collider's own object points at the
// collider, a body's object at the Rigidbody, so there the child shape's pointer is needed. A
// child index out of range gives null, as does an object of another kind.
Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
  switch (object->getUserIndex()) {
    case kColliderObject:
      return static_cast<Collider*>(object->getUserPointer());
    case kBodyObject: {
      const btCollisionShape* shape = object->getCollisionShape();
      if (!shape->isCompound()) return nullptr;
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
      return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
    }
    default:
      return nullptr;
  }
}

Collider* ColliderOf(const btCollisionObjectWrapper* wrapper) {
  const btCollisionObject* object = wrapper->getCollisionObject();
  if (object->getUserIndex() != kBodyObject) return ColliderOf(object, -1);
  // Inside a compound the wrapper carries the child shape.
  const btCollisionShape* shape = wrapper->getCollisionShape();
  if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
  return ColliderOf(object, wrapper->m_index);
}

// Places a capsule, whose axis is Y, halfway between two end centres, with Y turned onto the line
// from a to b. For a = (0, 0, 0) and b = (2, 0, 0) the centre is (1, 0, 0) and Y is turned onto X.
btTransform CapsulePose(const Vector3& a, const Vector3& b) {
  const Vector3 axis = b - a;
  const float length = glm::length(axis);
  Quaternion q(1, 0, 0, 0);
  if (length > 1e-6f) q = glm::rotation(Vector3(0, 1, 0), axis / length);
  return ToBt((a + b) * 0.5f, q);
}

namespace {

Rigidbody* BodyOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderObject)
    return static_cast<Collider*>(o->getUserPointer())->attachedRigidbody();
  return nullptr;
}

bool IsDynamicBody(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyObject &&
         !static_cast<Rigidbody*>(o->getUserPointer())->isKinematic();
}

int LayerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject)
    return static_cast<Rigidbody*>(o->getUserPointer())->gameObject().layer();
  return static_cast<Collider*>(o->getUserPointer())->gameObject().layer();
}

bool PassedThrough(const btCollisionObject* o) {
  // The flag is tested first because the cast to CharacterController holds only for objects that
  // carry it.
  return (o->getCollisionFlags() & btCollisionObject::CF_CHARACTER_OBJECT) &&
         !static_cast<CharacterController*>(static_cast<Collider*>(o->getUserPointer()))
              ->detectCollisions();
}

}  // namespace

// Asked by Bullet's broadphase whether two overlapping boxes may become a contact pair. The order
// matters: objects marked kNoObject must be turned away before LayerOf, which takes the user
// pointer of anything but a body for a Collider.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
  if (a->getUserIndex() == kNoObject || b->getUserIndex() == kNoObject) return false;
  if (!IsDynamicBody(a) && !IsDynamicBody(b)) return false;
  if (!a->hasContactResponse() || !b->hasContactResponse()) return false;  // triggers
  if (PassedThrough(a) || PassedThrough(b)) return false;
  const Rigidbody* ba = BodyOf(a);
  if (ba && ba == BodyOf(b)) return false;
  return physics->LayersCollide(LayerOf(a), LayerOf(b));
}

}  // namespace physics_detail

using physics_detail::BulletWorld;
using physics_detail::ToBt;
using physics_detail::ToQuat;
using physics_detail::ToVec;

namespace {

Vector3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

bool SameScale(const Vector3& a, const Vector3& b) {
  const Vector3 d = glm::abs(a - b);
  return d.x < 1e-5f && d.y < 1e-5f && d.z < 1e-5f;
}

// q and -q are the same rotation, so the dot product is taken without its sign; 1 means equal. The
// origin test compares squares: 1e-12 is a distance of 1e-6.
bool SameTransform(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) < 1e-7f;
}

}  // namespace

Physics::Physics(Engine& engine) : engine_(engine), bullet_(std::make_unique<BulletWorld>()) {
  collides_.fill(~0u);
  BulletWorld& b = *bullet_;
  b.filter.physics = this;
  b.world.getPairCache()->setOverlapFilterCallback(&b.filter);
  // Only what moved needs a new box: we update our own objects as we move them.
  b.world.setForceUpdateAllAabbs(false);
  b.world.setGravity(ToBt(gravity_));
  b.probe.setUserIndex(physics_detail::kNoObject);
}

// A component still registered outlives the world, so its links are cut here: with physics_ null a
// later Unregister or RemoveBody returns at once.
Physics::~Physics() {
  // Normally empty by now: the engine destroys objects before its systems.
  btDiscreteDynamicsWorld& w = bullet_->world;
  for (Rigidbody* b : bodies_) {
    w.removeRigidBody(b->body_.get());
    b->physics_ = nullptr;
    b->bodyIndex_ = -1;
  }
  for (Collider* c : colliders_) {
    if (c->object_) w.removeCollisionObject(c->object_.get());
    c->physics_ = nullptr;
    c->body_ = nullptr;
    c->syncIndex_ = c->moverIndex_ = c->childIndex_ = -1;
  }
}

Physics& Physics::Get() { return Engine::Current().Get<Physics>(); }

void Physics::SetGravity(const Vector3& g) {
  gravity_ = g;
  bullet_->world.setGravity(ToBt(g));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) {
    Log::Error("IgnoreLayerCollision: layers run from 0 to 31, not " + std::to_string(a) + " and " +
               std::to_string(b));
    return;
  }
  // Inverting the row makes a set bit mean ignored. Ignoring layers 3 and 5 clears bit 5 of row 3
  // and bit 3 of row 5, which keeps the matrix symmetric; a request that changes nothing returns
  // before the refilter.
  const uint32_t ia = ~collides_[static_cast<size_t>(a)];
  if (((ia >> b) & 1u) == (ignore ? 1u : 0u)) return;
  if (ignore) {
    collides_[static_cast<size_t>(a)] &= ~Layers::Bit(b);
    collides_[static_cast<size_t>(b)] &= ~Layers::Bit(a);
  } else {
    collides_[static_cast<size_t>(a)] |= Layers::Bit(b);
    collides_[static_cast<size_t>(b)] |= Layers::Bit(a);
  }
  RefilterBodies();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }

bool Physics::LayersCollide(int a, int b) const {
  if (a < 0 || a >= Layers::kCount) return false;
  return (collides_[static_cast<size_t>(a)] & Layers::Bit(b)) != 0;
}

void Physics::Apply(const PhysicsSettings& settings) {
  SetGravity(settings.gravity);
  queriesHitTriggers_ = settings.queriesHitTriggers;
  collides_.fill(~0u);
  for (const LayerPair& pair : settings.ignoredLayerPairs) {
    const int a = Layers::NameToLayer(pair.layerA), b = Layers::NameToLayer(pair.layerB);
    if (a < 0 || b < 0) {
      Log::Error("physics settings " + settings.path() + ": unknown layer \"" +
                 (a < 0 ? pair.layerA : pair.layerB) + "\"");
      continue;
    }
    collides_[static_cast<size_t>(a)] &= ~Layers::Bit(b);
    collides_[static_cast<size_t>(b)] &= ~Layers::Bit(a);
  }
  RefilterBodies();
}

void Physics::RefilterBodies() {
  btDiscreteDynamicsWorld& w = bullet_->world;
  // Leaving the world drops a body's cached pairs, and joining again puts them through PairFilter
  // with the new matrix. Pairs without a non-kinematic body are refused anyway, so other objects
  // can stay.
  for (Rigidbody* b : bodies_)
    if (b->dynamic()) {
      w.removeRigidBody(b->body_.get());
      w.addRigidBody(b->body_.get());
    }
}

// --- Registration -------------------------------------------------------------------------

btTransform Physics::PoseOf(const Collider& c) {
  const Transform& t = c.transform();
  // A controller's capsule always stands upright.
  const Quaternion rotation = c.isController_ ? Quaternion(1, 0, 0, 0) : t.rotation();
  return ToBt(t.TransformPoint(c.center_), rotation);
}

// Pose of the collider in its body's frame, without the body's scale, since the shape already
// carries it. For a body at (10, 0, 0) turned 90 degrees about Y and a centre at (10, 0, -2), the
// offset (0, 0, -2) turns back to (2, 0, 0).
btTransform Physics::ChildPose(const Collider& c, const Rigidbody& body) {
  const Transform& bt = body.transform();
  const Transform& ct = c.transform();
  const Quaternion inverse = glm::inverse(bt.rotation());
  return ToBt(inverse * (ct.TransformPoint(c.center_) - bt.position()), inverse * ct.rotation());
}

Rigidbody* Physics::FindBody(const Collider& c) const {
  // The nearest Rigidbody decides, starting at the collider's own object. If that one is not
  // registered here the answer is null, and a body further up is not tried.
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>())
      return body->physics_ == this ? body : nullptr;
  return nullptr;
}

// Takes a collider into the world in one of three ways: a solid convex one joins its body's
// compound, a trigger or concave one on a body and a controller get a kinematic object, and the
// rest a static one. A second call does nothing. Version, parent and scale are recorded as the
// baseline SyncTransforms compares with.
void Physics::Register(Collider& c) {
  if (c.physics_) return;
  Transform& t = c.transform();
  c.physics_ = this;
  c.parent_ = t.parent();
  c.syncedVersion_ = t.version();
  c.fresh_ = true;
  c.builtScale_ = AbsScale(t);
  try {
    c.shape_ = c.BuildShape(c.builtScale_);
  } catch (...) {
    c.physics_ = nullptr;  // bad content: it stays out of the world
    throw;
  }
  if (c.shape_) c.shape_->setUserPointer(&c);
  c.syncIndex_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
  Rigidbody* body = c.isController_ ? nullptr : FindBody(c);
  c.body_ = body;
  // Without a shape the collider still stays in colliders_, so a later change of scale is noticed
  // and the shape is tried again.
  if (!c.shape_) return;

  if (body && !c.isTrigger_ && c.IsConvex()) {
    body->children_.push_back(&c);
    body->Rebuild();
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape_.get());
  object->setUserPointer(&c);
  object->setUserIndex(physics_detail::kColliderObject);
  const bool moving = body || c.isController_;
  int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isController_) flags |= btCollisionObject::CF_CHARACTER_OBJECT;
  // Contact response is switched off for triggers, which is also how PairFilter recognises them; a
  // controller keeps it even with isTrigger set.
  if (c.isTrigger_ && !c.isController_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setWorldTransform(PoseOf(c));
  // Static objects skip Bullet's per-step bounds update; moving ones stay awake so that they
  // wake the bodies they touch.
  if (!moving) object->setActivationState(ISLAND_SLEEPING);
  bullet_->world.addCollisionObject(object.get());
  ++addedSinceOptimize_;
  c.object_ = std::move(object);
  if (body) body->followers_.push_back(&c);
  if (moving) AddMover(c);
}

// Undoes the collider's links in order: world object first, then the body's list, and the shape
// last, because Bullet holds plain pointers to it.
void Physics::Unregister(Collider& c) {
  if (!c.physics_) return;
  if (c.object_) {
    bullet_->world.removeCollisionObject(c.object_.get());
    c.object_.reset();
  }
  if (Rigidbody* body = c.body_) {
    if (c.childIndex_ >= 0) {
      std::erase(body->children_, &c);
      c.childIndex_ = -1;
      if (body->physics_) body->Rebuild();  // before the shape goes
    } else {
      std::erase(body->followers_, &c);
    }
  }
  RemoveMover(c);
  // Swap-removal: with five colliders, taking out index 1 moves the one at index 4 into slot 1.
  // The removed collider's own index is reset last, as it may itself be the final entry.
  const size_t i = static_cast<size_t>(c.syncIndex_);
  colliders_[i] = colliders_.back();
  colliders_[i]->syncIndex_ = static_cast<int>(i);
  colliders_.pop_back();
  c.syncIndex_ = -1;
  c.shape_.reset();
  c.body_ = nullptr;
  c.physics_ = nullptr;
}

void Physics::Reattach(Collider& c) {
  Unregister(c);
  if (c.isActiveAndEnabled()) Register(c);
}

void Physics::RebuildShape(Collider& c) {
  if (!c.physics_) return;
  // Unregister drops the collider from movers_ and Register would make it static again, so one
  // that had been moved by code is remembered here and marked once more afterwards.
  const bool moved = c.moverIndex_ >= 0 && !c.body_ && !c.isController_;
  Reattach(c);
  if (moved) MarkMoved(c);
}

void Physics::AddMover(Collider& c) {
  if (c.moverIndex_ >= 0 || !c.object_) return;
  c.moverIndex_ = static_cast<int>(movers_.size());
  movers_.push_back(&c);
}

void Physics::RemoveMover(Collider& c) {
  if (c.moverIndex_ < 0) return;
  const size_t i = static_cast<size_t>(c.moverIndex_);
  movers_[i] = movers_.back();
  movers_[i]->moverIndex_ = static_cast<int>(i);
  movers_.pop_back();
  c.moverIndex_ = -1;
}

// Turns a static collider into a kinematic one the first time it moves, so from then on it is
// scanned for trigger pairs each step. It stays a mover until it is unregistered.
void Physics::MarkMoved(Collider& c) {
  if (c.moverIndex_ >= 0 || !c.object_) return;
  btCollisionObject& o = *c.object_;
  o.setCollisionFlags((o.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                      btCollisionObject::CF_KINEMATIC_OBJECT);
  o.forceActivationState(ACTIVE_TAG);
  AddMover(c);
}

void Physics::PlaceCollider(Collider& c) {
  if (!c.physics_) return;
  if (c.object_) {
    c.object_->setWorldTransform(PoseOf(c));
    bullet_->world.updateSingleAabb(c.object_.get());
  } else if (c.body_ && c.childIndex_ >= 0) {
    Rigidbody& body = *c.body_;
    const btTransform local = ChildPose(c, body);
    if (SameTransform(local, body.compound_->getChildTransform(c.childIndex_))) return;
    body.compound_->updateChildTransform(c.childIndex_, local, true);
    bullet_->world.updateSingleAabb(body.body_.get());
  }
}

void Physics::AddBody(Rigidbody& b) {
  if (b.physics_) return;
  b.physics_ = this;
  b.syncedVersion_ = b.transform().version();
  b.bodyIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&b);
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, nullptr);
  b.body_ = std::make_unique<btRigidBody>(info);
  b.body_->setUserPointer(&b);
  b.body_->setUserIndex(physics_detail::kBodyObject);
  b.body_->setWorldTransform(ToBt(b.transform().position(), b.transform().rotation()));
  b.body_->setInterpolationWorldTransform(b.body_->getWorldTransform());
  b.Rebuild();
  // RemoveBody stores the velocities in these fields, so a body taken out and added again goes on
  // at the same speed.
  b.body_->setLinearVelocity(ToBt(b.velocity_));
  b.body_->setAngularVelocity(ToBt(b.angularVelocity_));
  // Claim the colliders that belong to this body now.
  std::vector<Collider*> colliders;
  b.gameObject().GetComponentsInChildren<Collider>(colliders);
  // Colliders registered earlier may stand alone or belong to a body further up. FindBody leaves
  // out those below a nearer Rigidbody of their own.
  for (Collider* c : colliders)
    if (c->physics_ == this && c->body_ != &b && !c->isController_ && FindBody(*c) == &b)
      Reattach(*c);
}

void Physics::RemoveBody(Rigidbody& b) {
  if (!b.physics_) return;
  b.velocity_ = ToVec(b.body_->getLinearVelocity());
  b.angularVelocity_ = ToVec(b.body_->getAngularVelocity());
  bullet_->world.removeRigidBody(b.body_.get());
  b.physics_ = nullptr;  // FindBody passes it by from now on
  const size_t i = static_cast<size_t>(b.bodyIndex_);
  bodies_[i] = bodies_.back();
  bodies_[i]->bodyIndex_ = static_cast<int>(i);
  bodies_.pop_back();
  b.bodyIndex_ = -1;

  std::vector<Collider*> attached = std::move(b.children_);
  attached.insert(attached.end(), b.followers_.begin(), b.followers_.end());
  b.children_.clear();
  b.followers_.clear();
  b.body_.reset();
  b.compound_.reset();
  // Colliders about to go inactive with the object need no new home.
  const bool stays = b.gameObject().activeInHierarchy() && !b.gameObject().destroying();
  for (Collider* c : attached) {
    // With body_ and childIndex_ cleared, Unregister leaves the body's lists and its freed
    // compound alone.
    c->body_ = nullptr;
    c->childIndex_ = -1;
    Unregister(*c);
    if (stays && c->isActiveAndEnabled()) Register(*c);
  }
}

// --- Step -----------------------------------------------------------------------------------

void Physics::SyncTransforms() {
  btDiscreteDynamicsWorld& w = bullet_->world;
  // Bodies go first, because a requested move is written to the transform here and the colliders
  // below it must see the result.
  for (Rigidbody* b : bodies_) {
    Transform& t = b->transform();
    if (b->hasMovePosition_ || b->hasMoveRotation_) {
      t.SetPositionAndRotation(b->hasMovePosition_ ? b->movePosition_ : t.position(),
                               b->hasMoveRotation_ ? b->moveRotation_ : t.rotation());
      b->hasMovePosition_ = b->hasMoveRotation_ = false;
    }
    if (t.version() == b->syncedVersion_) continue;
    b->syncedVersion_ = t.version();
    const btTransform pose = ToBt(t.position(), t.rotation());
    btRigidBody& rb = *b->body_;
    // A kinematic body keeps its last pose as the interpolation start, so Bullet knows its speed.
    rb.setWorldTransform(pose);
    // A dynamic body is teleported: moving the interpolation pose too keeps the jump from counting
    // as motion, and the body is woken in case it slept.
    if (b->dynamic()) {
      rb.setInterpolationWorldTransform(pose);
      rb.activate(true);
    }
    w.updateSingleAabb(&rb);
  }

  reattach_.clear();
  for (Collider* c : colliders_) {
    const bool fresh = c->fresh_;
    c->fresh_ = false;
    Transform& t = c->transform();
    if (t.version() == c->syncedVersion_) continue;
    c->syncedVersion_ = t.version();
    // The shape was built for one scale and attached under one parent, so either change needs a
    // new registration; a plain move only needs a new pose.
    if (t.parent() != c->parent_ || !SameScale(AbsScale(t), c->builtScale_)) {
      reattach_.push_back({c, fresh});  // may change which body it belongs to: after the loop
      continue;
    }
    PlaceCollider(*c);
    if (!fresh && !c->body_ && !c->isController_) MarkMoved(*c);
  }
  // RebuildShape reorders colliders_, and Register sets fresh_ again, so the flag saved before the
  // rebuild decides whether this was motion or first placement.
  for (auto [c, fresh] : reattach_) {
    RebuildShape(*c);
    if (c->physics_ && !fresh && !c->body_ && !c->isController_) MarkMoved(*c);
  }
}

void Physics::WriteBackBodies() {
  for (Rigidbody* b : bodies_) {
    if (!b->dynamic() || !b->body_->isActive()) continue;
    const btTransform& pose = b->body_->getWorldTransform();
    Transform& t = b->transform();
    t.SetPositionAndRotation(ToVec(pose.getOrigin()), ToQuat(pose.getRotation()));
    // Recording the version after the write keeps the next SyncTransforms from taking the step's
    // own result for an outside move. Children ride in the compound; followers have separate
    // objects and are placed here.
    b->syncedVersion_ = t.version();
    for (Collider* c : b->children_) c->syncedVersion_ = c->transform().version();
    for (Collider* c : b->followers_) {
      PlaceCollider(*c);
      c->syncedVersion_ = c->transform().version();
    }
  }
}

namespace {

// Finds the trigger pairs of one collider (a mover) among the broadphase proxies its box
// touches. Convex pairs take a GJK distance test, which is cheap even when one shape lies deep
// inside the other; pairs with a mesh go through Bullet's contact test.
struct TriggerScan : btBroadphaseAabbCallback {
  const Physics& physics;
  TriggerTracker& tracker;
  BulletWorld& bullet;
  const Collider* self = nullptr;
  btCollisionObject* selfObject = nullptr;
  btTransform selfPose;

  TriggerScan(const Physics& p, TriggerTracker& t, BulletWorld& b)
      : physics(p), tracker(t), bullet(b) {}

  // A pair needs a trigger, and two colliders of one object or one body never pair.
  bool Pairs(const Collider& other) const {
    if (&other == self || (!self->isTrigger() && !other.isTrigger())) return false;
    if (&other.gameObject() == &self->gameObject()) return false;
    if (self->attachedRigidbody() && other.attachedRigidbody() == self->attachedRigidbody())
      return false;
    return physics.LayersCollide(self->gameObject().layer(), other.gameObject().layer());
  }

  struct ContactFound : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet can also report points that are close but still apart, with a positive distance;
      // those are no touch.
      if (cp.getDistance() <= 0) found = true;
      return 0;
    }
  };

  bool Touches(const btCollisionShape* shape, const btTransform& pose, btCollisionObject* object) {
    const btCollisionShape* own = selfObject->getCollisionShape();
    if (own->isConvex() && shape->isConvex()) {
      const auto* a = static_cast<const btConvexShape*>(own);
      const auto* b = static_cast<const btConvexShape*>(shape);
      btGjkEpaSolver2::sResults r;
      // False when the cores overlap (or GJK gives up, which means touching).
      if (!btGjkEpaSolver2::Distance(a, selfPose, b, pose, btVector3(1, 0, 0), r)) return true;
      // The distance is measured between shapes without their margins. With margins of 0.04 each,
      // cores 0.05 apart touch and cores 0.1 apart do not.
      return r.distance <= a->getMargin() + b->getMargin();
    }
    ContactFound found;
    bullet.world.contactPairTest(selfObject, object, found);
    return found.found;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (o == selfObject) return true;
    if (o->getUserIndex() == physics_detail::kColliderObject) {
      const auto* other = static_cast<const Collider*>(o->getUserPointer());
      if (Pairs(*other) && Touches(o->getCollisionShape(), o->getWorldTransform(), o))
        tracker.Touching(*self, *other);
    } else if (o->getUserIndex() == physics_detail::kBodyObject && self->isTrigger()) {
      // A compound holds solid colliders only, each tested on its own.
      auto* compound = static_cast<btCompoundShape*>(o->getCollisionShape());
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const auto* other =
            static_cast<const Collider*>(compound->getChildShape(i)->getUserPointer());
        if (!other || !Pairs(*other)) continue;
        const btTransform pose = o->getWorldTransform() * compound->getChildTransform(i);
        // The contact test needs a whole object, so probe2 stands in for the child; the other
        // probe may already be carrying the scanned collider.
        bullet.probe2.setCollisionShape(compound->getChildShape(i));
        bullet.probe2.setWorldTransform(pose);
        if (Touches(compound->getChildShape(i), pose, &bullet.probe2))
          tracker.Touching(*self, *other);
      }
    }
    return true;
  }

  void Scan(const Collider& c, btCollisionObject& object) {
    self = &c;
    selfObject = &object;
    selfPose = object.getWorldTransform();
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(selfPose, lo, hi);
    bullet.broadphase.aabbTest(lo, hi, *this);
  }
};

}  // namespace

void Physics::FindTriggerPairs() {
  BulletWorld& b = *bullet_;
  triggers_.Begin();
  TriggerScan scan(*this, triggers_, b);
  for (Collider* c : movers_) scan.Scan(*c, *c->object_);
  // Each solid collider of a body on its own, through the probe object.
  for (Rigidbody* body : bodies_) {
    const btTransform& pose = body->body_->getWorldTransform();
    for (Collider* c : body->children_) {
      b.probe.setCollisionShape(c->shape_.get());
      b.probe.setWorldTransform(pose * body->compound_->getChildTransform(c->childIndex_));
      scan.Scan(*c, b.probe);
    }
  }
}

void Physics::FixedStep(double dt) {
  // Objects added one by one make a poor tree; a level that just loaded gets a good one.
  if (addedSinceOptimize_ > 64 && addedSinceOptimize_ * 4 > colliders_.size()) {
    bullet_->broadphase.optimize();
    addedSinceOptimize_ = 0;
  }
  SyncTransforms();
  // With zero substeps Bullet advances by dt in one step instead of dividing time itself.
  bullet_->world.stepSimulation(static_cast<btScalar>(dt), 0);
  WriteBackBodies();
  // Pairs are searched after the write-back, so followers are tested at their new poses; Dispatch
  // comes last, when the scan no longer walks the lists that handlers may change.
  FindTriggerPairs();
  triggers_.Dispatch();
}

}  // namespace engine
