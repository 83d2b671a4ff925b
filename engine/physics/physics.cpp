/*
 * Keeps a Bullet world in step with the engine's colliders and rigidbodies. An enabled collider
 * has a record, found by key, whose shape either joins a body's compound or sits in a collision
 * object of its own. A fixed step pushes changed transforms into Bullet, simulates, writes active
 * dynamic bodies back, then scans for trigger pairs and dispatches them. Transform versions kept
 * in the records separate outside changes from those the step wrote itself. Colliders whose own
 * objects can move are also listed in movers_, which the trigger scan starts from.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics_detail {

// The user index tells what the user pointer holds: a Collider for a lone object, a Rigidbody for
// a body. A body's collider is therefore read from the child shape, and a child index out of range
// gives null.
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

// Expresses the collider's centre and rotation in the body's frame. With an unrotated body at (10,
// 0, 0) and a collider centre at world (12, 1, 0), the child sits at (2, 1, 0). The body's scale
// is not divided out, because shapes are already built at world size.
btTransform ChildPose(const Collider& c, const Rigidbody& body) {
  const Transform& bt = body.transform();
  const Transform& ct = c.transform();
  const Quaternion inverse = glm::inverse(bt.rotation());
  return ToBt(inverse * (ct.TransformPoint(c.center()) - bt.position()), inverse * ct.rotation());
}

// Bullet's plain capsule runs along y, so the rotation turns y onto the line between the two
// points. Points closer than 1e-6 keep the identity rotation, which avoids dividing by a length
// near zero.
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

// A body is filtered by the layer of its own object, whatever layers its child colliders have.
// Anything that is not a body is cast to Collider, so callers must rule out kNoObject first.
int LayerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject)
    return static_cast<Rigidbody*>(o->getUserPointer())->gameObject().layer();
  return static_cast<Collider*>(o->getUserPointer())->gameObject().layer();
}

bool PassedThrough(const btCollisionObject* o) {
  return (o->getCollisionFlags() & btCollisionObject::CF_CHARACTER_OBJECT) &&
         !static_cast<CharacterController*>(static_cast<Collider*>(o->getUserPointer()))
              ->detectCollisions();
}

}  // namespace

// Decides which overlapping boxes may become contacts. At least one side must be a dynamic body,
// so static and kinematic objects do not pair with each other here; trigger pairs come from
// FindTriggerPairs instead.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
  if (a->getUserIndex() == kNoObject || b->getUserIndex() == kNoObject) return false;
  if (!IsDynamicBody(a) && !IsDynamicBody(b)) return false;
  if (!a->hasContactResponse() || !b->hasContactResponse()) return false;  // triggers
  if (PassedThrough(a) || PassedThrough(b)) return false;
  const Rigidbody* ba = BodyOf(a);
  // A mesh collider on a body is a separate object that overlaps it, and must not push it.
  if (ba && ba == BodyOf(b)) return false;
  return physics->LayersCollide(LayerOf(a), LayerOf(b));
}

}  // namespace physics_detail

using physics_detail::BodyRecord;
using physics_detail::BulletWorld;
using physics_detail::ColliderRecord;
using physics_detail::ToBt;
using physics_detail::ToQuat;
using physics_detail::ToVec;

namespace {

Vector3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

bool SameScale(const Vector3& a, const Vector3& b) {
  const Vector3 d = glm::abs(a - b);
  return d.x < 1e-5f && d.y < 1e-5f && d.z < 1e-5f;
}

// A quaternion and its negative are the same rotation, so the dot product is compared by absolute
// value. The squared distance limit of 1e-12 means origins less than 1e-6 apart.
bool SameTransform(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) < 1e-7f;
}

btTransform PoseOf(const Collider& c) {
  const Transform& t = c.transform();
  // A controller's capsule always stands upright.
  const Quaternion rotation = c.isController() ? Quaternion(1, 0, 0, 0) : t.rotation();
  return ToBt(t.TransformPoint(c.center()), rotation);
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

Physics::~Physics() {
  // Normally empty by now: the engine destroys objects before its systems.
  btDiscreteDynamicsWorld& w = bullet_->world;
  // Bullet's world holds raw pointers, so the objects leave it before the records that own them
  // are destroyed.
  for (BodyRecord& b : bullet_->bodies) w.removeRigidBody(b.body.get());
  for (ColliderRecord& c : bullet_->colliders)
    if (c.object) w.removeCollisionObject(c.object.get());
}

Physics& Physics::Get() { return Engine::Current().Get<Physics>(); }

size_t Physics::colliderCount() const { return bullet_->colliders.size(); }
size_t Physics::bodyCount() const { return bullet_->bodies.size(); }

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
  const uint32_t ia = ~collides_[static_cast<size_t>(a)];
  if (((ia >> b) & 1u) == (ignore ? 1u : 0u)) return;
  if (ignore) {
    // Both rows are written because LayersCollide reads only the row of its first argument.
    // Ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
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

// Replaces the whole layer matrix, so pairs ignored earlier at run time collide again unless the
// settings list them. A pair with an unknown name is logged and skipped, and the rest still apply.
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

// Bullet asks the filter when a pair forms and then keeps the pair, so a body is taken out and
// added again to have it asked anew. Kinematic bodies can be skipped, since an accepted pair has a
// dynamic side that is readded.
void Physics::RefilterBodies() {
  btDiscreteDynamicsWorld& w = bullet_->world;
  for (BodyRecord& b : bullet_->bodies)
    if (!b.rigidbody->isKinematic()) {
      w.removeRigidBody(b.body.get());
      w.addRigidBody(b.body.get());
    }
}

// --- Colliders ------------------------------------------------------------------------------

std::unique_ptr<btCollisionShape> Physics::BuildShape(const ColliderShape& s) {
  using Kind = ColliderShape::Kind;
  switch (s.kind) {
    case Kind::None:
      return nullptr;
    case Kind::Box:
      return std::make_unique<btBoxShape>(ToBt(s.halfExtents));
    case Kind::Sphere:
      return std::make_unique<btSphereShape>(s.radius);
    case Kind::Capsule:
      switch (s.axis) {
        case 0:
          return std::make_unique<btCapsuleShapeX>(s.radius, s.segment);
        case 2:
          return std::make_unique<btCapsuleShapeZ>(s.radius, s.segment);
        default:
          return std::make_unique<btCapsuleShape>(s.radius, s.segment);
      }
    case Kind::Mesh: {
      // The mesh must have vertices, as the address of positions[0] is taken below. MeshCollider
      // returns an empty shape for a mesh without triangles, which ends in the None case.
      const Mesh& mesh = *s.mesh;
      // The costly triangle tree is built once per mesh, and colliders get a light scaled wrapper
      // around it. The entry's reference to the mesh also keeps the address used as its key from
      // being reused.
      physics_detail::MeshShape& shared = bullet_->meshes[&mesh];
      if (!shared.shape) {
        shared.mesh = s.mesh;
        // Bullet only reads the arrays; the shared mesh is immutable and kept alive here.
        shared.triangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.triangleCount()),
            reinterpret_cast<int*>(const_cast<uint32_t*>(mesh.indices.data())),
            static_cast<int>(3 * sizeof(uint32_t)), static_cast<int>(mesh.positions.size()),
            const_cast<btScalar*>(&mesh.positions[0].x), static_cast<int>(sizeof(Vector3)));
        shared.shape = std::make_unique<btBvhTriangleMeshShape>(shared.triangles.get(), true);
      }
      return std::make_unique<btScaledBvhTriangleMeshShape>(shared.shape.get(), ToBt(s.scale));
    }
  }
  return nullptr;
}

// The nearest Rigidbody decides, starting at the collider's own object and going up. If that one
// has no record in the world the result is empty; the search does not go on to a body further up.
HandleId Physics::FindBody(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (const Rigidbody* body = t->gameObject().GetComponent<Rigidbody>())
      return bullet_->bodies.Find(body->physicsKey()) ? body->physicsKey() : HandleId{};
  return {};
}

void Physics::AddCollider(Collider& c, HandleId& key) {
  if (bullet_->colliders.Find(key)) return;
  ColliderRecord r;
  r.collider = &c;
  r.builtScale = AbsScale(c.transform());
  r.shape = BuildShape(c.Shape(r.builtScale));  // bad content throws: it stays out of the world
  key = bullet_->colliders.Insert(std::move(r));
  ColliderRecord& added = *bullet_->colliders.Find(key);
  added.key = key;
  Attach(added);
}

void Physics::RemoveCollider(HandleId& key) {
  if (ColliderRecord* r = bullet_->colliders.Find(key)) {
    Detach(*r);
    bullet_->colliders.Erase(key);
  }
  key = {};
}

// Gives a detached record its place: a child in a body's compound, a kinematic object that follows
// a body, or a static object. A controller takes no body even under a Rigidbody, and gets a
// kinematic object because Move drives it.
void Physics::Attach(ColliderRecord& r) {
  Collider& c = *r.collider;
  Transform& t = c.transform();
  r.parent = t.parent();
  r.syncedVersion = t.version();
  // Lasts until the next SyncTransforms. A transform change before then counts as initial
  // placement, so a collider positioned right after creation stays static.
  r.fresh = true;
  if (r.shape) r.shape->setUserPointer(&c);
  r.body = c.isController() ? HandleId{} : FindBody(c);
  // The record stays without a shape, with parent, version and scale noted. A mesh flattened to
  // zero scale can thus get its shape when SyncTransforms sees the scale change.
  if (!r.shape) return;

  // Solid convex shapes join the body's compound; triggers and meshes keep an object of their
  // own and follow it.
  BodyRecord* body = bullet_->bodies.Find(r.body);
  if (body && !c.isTrigger() && r.shape->isConvex()) {
    body->children.push_back(r.key);
    Rebuild(*body);
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(r.shape.get());
  object->setUserPointer(&c);
  object->setUserIndex(physics_detail::kColliderObject);
  const bool moving = body || c.isController();
  int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isController()) flags |= btCollisionObject::CF_CHARACTER_OBJECT;
  // A controller keeps its contact response even when marked as a trigger.
  if (c.isTrigger() && !c.isController()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setWorldTransform(PoseOf(c));
  // Static objects skip Bullet's per-step bounds update; moving ones stay awake so that they
  // wake the bodies they touch.
  if (!moving) object->setActivationState(ISLAND_SLEEPING);
  bullet_->world.addCollisionObject(object.get());
  ++addedSinceOptimize_;
  r.object = std::move(object);
  if (body) body->followers.push_back(r.key);
  if (moving) AddMover(r);
}

// Undoes Attach but keeps the record, so Reattach can fill it again. The object leaves the world
// before it is freed, and the shape goes last because the object or the compound points to it.
void Physics::Detach(ColliderRecord& r) {
  if (r.object) {
    bullet_->world.removeCollisionObject(r.object.get());
    r.object.reset();
  }
  if (BodyRecord* body = bullet_->bodies.Find(r.body)) {
    if (r.childIndex >= 0) {
      std::erase(body->children, r.key);
      r.childIndex = -1;
      Rebuild(*body);  // before the shape goes
    } else {
      std::erase(body->followers, r.key);
    }
  }
  r.childIndex = -1;
  RemoveMover(r);
  r.shape.reset();
  r.body = {};
}

void Physics::Reattach(ColliderRecord& r) {
  Detach(r);
  Collider& c = *r.collider;
  if (!c.isActiveAndEnabled()) return;
  r.builtScale = AbsScale(c.transform());
  r.shape = BuildShape(c.Shape(r.builtScale));
  Attach(r);
}

void Physics::RebuildCollider(HandleId key) {
  if (ColliderRecord* r = bullet_->colliders.Find(key)) Reshape(*r);
}

void Physics::Reshape(ColliderRecord& r) {
  // Noted before Reattach, which drops the mover entry and makes a collider without a body static
  // again. One that has already moved is then promoted once more; followers and controllers need
  // no help, as Attach lists them itself.
  const bool moved = r.moverIndex >= 0 && !r.body && !r.collider->isController();
  Reattach(r);
  if (moved) MarkMoved(r);
}

void Physics::AddMover(ColliderRecord& r) {
  if (r.moverIndex >= 0 || !r.object) return;
  r.moverIndex = static_cast<int>(movers_.size());
  movers_.push_back(r.key);
}

// Fills the gap with the last entry, so removal takes constant time but the order changes.
// Removing A from [A, B, C] gives [C, B], and C's moverIndex goes from 2 to 0. When the last entry
// itself is removed, the index equals the new size and no other record needs correcting.
void Physics::RemoveMover(ColliderRecord& r) {
  if (r.moverIndex < 0) return;
  const size_t i = static_cast<size_t>(r.moverIndex);
  movers_[i] = movers_.back();
  movers_.pop_back();
  if (i < movers_.size()) bullet_->colliders.Find(movers_[i])->moverIndex = static_cast<int>(i);
  r.moverIndex = -1;
}

// Turns a static collider into a kinematic one the first time its transform moves. The activation
// state is forced because Attach put the object to sleep.
void Physics::MarkMoved(ColliderRecord& r) {
  if (r.moverIndex >= 0 || !r.object) return;
  btCollisionObject& o = *r.object;
  o.setCollisionFlags((o.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                      btCollisionObject::CF_KINEMATIC_OBJECT);
  o.forceActivationState(ACTIVE_TAG);
  AddMover(r);
}

void Physics::PlaceCollider(HandleId key) {
  if (ColliderRecord* r = bullet_->colliders.Find(key)) Place(*r);
}

void Physics::Place(ColliderRecord& r) {
  if (r.object) {
    r.object->setWorldTransform(PoseOf(*r.collider));
    bullet_->world.updateSingleAabb(r.object.get());
  } else if (BodyRecord* body = bullet_->bodies.Find(r.body); body && r.childIndex >= 0) {
    const btTransform local = physics_detail::ChildPose(*r.collider, *body->rigidbody);
    // When a whole body moves, its children's versions change too but their local poses do not.
    // Stopping here spares the compound and its box a needless update.
    if (SameTransform(local, body->compound->getChildTransform(r.childIndex))) return;
    body->compound->updateChildTransform(r.childIndex, local, true);
    bullet_->world.updateSingleAabb(body->body.get());
  }
}

Rigidbody* Physics::AttachedBody(HandleId collider) const {
  const ColliderRecord* r = bullet_->colliders.Find(collider);
  if (!r) return nullptr;
  const BodyRecord* body = bullet_->bodies.Find(r->body);
  return body ? body->rigidbody : nullptr;
}

std::optional<Bounds> Physics::ColliderBounds(HandleId key) const {
  // An empty result means there is nothing in the world to measure, and Collider::bounds then
  // falls back to a point at the collider's centre.
  const ColliderRecord* r = bullet_->colliders.Find(key);
  if (!r || !r->shape) return std::nullopt;
  btVector3 lo, hi;
  if (r->object) {
    r->shape->getAabb(r->object->getWorldTransform(), lo, hi);
  } else if (const BodyRecord* body = bullet_->bodies.Find(r->body); body && r->childIndex >= 0) {
    r->shape->getAabb(
        body->body->getWorldTransform() * body->compound->getChildTransform(r->childIndex), lo, hi);
  } else {
    return std::nullopt;
  }
  return Bounds{ToVec(lo), ToVec(hi)};
}

// --- Step -----------------------------------------------------------------------------------

void Physics::SyncTransforms() {
  btDiscreteDynamicsWorld& w = bullet_->world;
  // Bodies go before colliders, because a queued move changes the body's transform and child poses
  // are computed relative to it.
  for (BodyRecord& b : bullet_->bodies) {
    Transform& t = b.rigidbody->transform();
    if (b.hasMovePosition || b.hasMoveRotation) {
      t.SetPositionAndRotation(b.hasMovePosition ? b.movePosition : t.position(),
                               b.hasMoveRotation ? b.moveRotation : t.rotation());
      b.hasMovePosition = b.hasMoveRotation = false;
    }
    if (t.version() == b.syncedVersion) continue;
    b.syncedVersion = t.version();
    const btTransform pose = ToBt(t.position(), t.rotation());
    btRigidBody& rb = *b.body;
    // A kinematic body keeps its last pose as the interpolation start, so Bullet knows its speed.
    rb.setWorldTransform(pose);
    // For a dynamic body this is a teleport: its interpolation pose jumps along, and it is woken
    // so that gravity and contacts act on it in the new place.
    if (!b.rigidbody->isKinematic()) {
      rb.setInterpolationWorldTransform(pose);
      rb.activate(true);
    }
    w.updateSingleAabb(&rb);
  }

  reattach_.clear();
  for (ColliderRecord& c : bullet_->colliders) {
    const bool fresh = c.fresh;
    c.fresh = false;
    Transform& t = c.collider->transform();
    if (t.version() == c.syncedVersion) continue;
    c.syncedVersion = t.version();
    // A shape is built for one scale and its body is found through the parents, so either change
    // needs a full reattach, not just a new pose.
    if (t.parent() != c.parent || !SameScale(AbsScale(t), c.builtScale)) {
      reattach_.push_back({c.key, fresh});  // may change which body it belongs to: after the loop
      continue;
    }
    Place(c);
    if (!fresh && !c.body && !c.collider->isController()) MarkMoved(c);
  }
  for (auto [key, fresh] : reattach_) {
    ColliderRecord* c = bullet_->colliders.Find(key);
    if (!c) continue;
    Reshape(*c);
    if (!fresh && !c->body && !c->collider->isController()) MarkMoved(*c);
  }
}

void Physics::WriteBackBodies() {
  for (BodyRecord& b : bullet_->bodies) {
    // Kinematic bodies take their pose from the transform, and sleeping ones have nothing new to
    // report.
    if (b.rigidbody->isKinematic() || !b.body->isActive()) continue;
    const btTransform& pose = b.body->getWorldTransform();
    Transform& t = b.rigidbody->transform();
    t.SetPositionAndRotation(ToVec(pose.getOrigin()), ToQuat(pose.getRotation()));
    // Recording the version after the write keeps the next SyncTransforms from taking it for a
    // teleport and waking the body.
    b.syncedVersion = t.version();
    for (HandleId key : b.children) {
      ColliderRecord& c = *bullet_->colliders.Find(key);
      c.syncedVersion = c.collider->transform().version();
    }
    for (HandleId key : b.followers) {
      ColliderRecord& c = *bullet_->colliders.Find(key);
      // Followers are separate objects that the simulation does not carry along, so they are
      // placed by hand before the trigger scan reads their poses.
      Place(c);
      c.syncedVersion = c.collider->transform().version();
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
    // The null check matters: two colliders without a body would otherwise compare equal and be
    // taken for parts of one.
    if (self->attachedRigidbody() && other.attachedRigidbody() == self->attachedRigidbody())
      return false;
    return physics.LayersCollide(self->gameObject().layer(), other.gameObject().layer());
  }

  struct ContactFound : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet also reports near misses, which have a positive distance.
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
      // The distance is between cores without margins, so both margins are allowed for. A sphere's
      // core is its centre and its margin its radius, so two spheres of radius 0.5 touch at a
      // distance of 1 or less.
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
        // The contact test used for meshes needs a whole object, so probe2 carries the child's
        // shape and pose into it.
        bullet.probe2.setCollisionShape(compound->getChildShape(i));
        bullet.probe2.setWorldTransform(pose);
        if (Touches(compound->getChildShape(i), pose, &bullet.probe2))
          tracker.Touching(*self, *other);
      }
    }
    return true;
  }

  // The box only picks candidates; process does the exact test. The object need not be in the
  // world itself, which lets a compound child be scanned through the probe.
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

// Starts from movers and from the solid colliders of bodies. A trigger that stands still is found
// from the side of whatever enters it, and two static colliders are not tested against each other,
// which keeps a large still level cheap.
void Physics::FindTriggerPairs() {
  BulletWorld& b = *bullet_;
  triggers_.Begin();
  TriggerScan scan(*this, triggers_, b);
  for (HandleId key : movers_) {
    ColliderRecord& c = *b.colliders.Find(key);
    scan.Scan(*c.collider, *c.object);
  }
  // Each solid collider of a body on its own, through the probe object.
  for (BodyRecord& body : b.bodies) {
    const btTransform& pose = body.body->getWorldTransform();
    for (HandleId key : body.children) {
      ColliderRecord& c = *b.colliders.Find(key);
      b.probe.setCollisionShape(c.shape.get());
      b.probe.setWorldTransform(pose * body.compound->getChildTransform(c.childIndex));
      scan.Scan(*c.collider, b.probe);
    }
  }
}

void Physics::FixedStep(double dt) {
  // Objects added one by one make a poor tree; a level that just loaded gets a good one.
  if (addedSinceOptimize_ > 64 && addedSinceOptimize_ * 4 > bullet_->colliders.size()) {
    // Reached when more than 64 objects were added and they exceed a quarter of the colliders: 100
    // additions among 300 colliders qualify, among 400 they do not.
    bullet_->broadphase.optimize();
    addedSinceOptimize_ = 0;
  }
  SyncTransforms();
  // With zero substeps Bullet advances by exactly dt in one go, instead of saving up time for
  // fixed steps of its own.
  bullet_->world.stepSimulation(static_cast<btScalar>(dt), 0);
  WriteBackBodies();
  FindTriggerPairs();
  // Comes after the scan has finished walking movers_ and the body lists, so that handlers which
  // enable, disable or move colliders do not change them midway.
  triggers_.Dispatch();
}

}  // namespace engine
