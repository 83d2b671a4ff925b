#pragma once
// Bullet's objects for one Physics, the records it keeps for its colliders and bodies, and how
// Bullet objects lead back to our components (physics internals only).
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/record_map.h"

namespace engine {
class Collider;
class Physics;
class Rigidbody;
class Transform;
struct Mesh;
}  // namespace engine

namespace engine::physics_detail {

// btCollisionObject::getUserIndex() says what getUserPointer() points at. Compound children of
// a body carry their Collider in btCollisionShape::getUserPointer().
enum ObjectKind : int { kNoObject = 0, kColliderObject = 1, kBodyObject = 2 };

// What the world keeps for an enabled collider (or controller).
struct ColliderRecord {
  Collider* collider = nullptr;
  HandleId key;
  std::unique_ptr<btCollisionShape> shape;    // absent when there is nothing to hit
  std::unique_ptr<btCollisionObject> object;  // absent for a child of a body's compound
  std::unique_ptr<btCapsuleShape> ghost;      // a controller's capsule grown by its skin width
  HandleId body;                              // the body it belongs to, if any
  Transform* parent = nullptr;                // at registration, to notice a new parent
  Vector3 builtScale{1, 1, 1};
  uint32_t syncedVersion = 0;
  int moverIndex = -1;  // in Physics::movers_
  int childIndex = -1;  // in the body's compound
  bool fresh = true;    // registered since the last sync: a first change is placement, not motion
};

// What the world keeps for an enabled Rigidbody.
struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> placeholder;  // a body with no solid collider yet
  std::vector<HandleId> children;                 // in the compound, in child order
  std::vector<HandleId> followers;                // own objects that move with the body
  uint32_t syncedVersion = 0;
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  Vector3 movePosition{0, 0, 0};
  Quaternion moveRotation{1, 0, 0, 0};
};

// The keyed storage of records.
template <class T>
using Records = RecordMap<T>;

// Lets Bullet pair only what the simulation needs: a dynamic body and a solid collider of a
// layer it collides with. Triggers, queries and controllers make their own tests.
struct PairFilter : btOverlapFilterCallback {
  const Physics* physics = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// One per mesh, shared by every collider of it.
struct MeshShape {
  std::shared_ptr<const Mesh> mesh;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

// Declared so that what others point at is destroyed last.
struct BulletWorld {
  std::map<const Mesh*, MeshShape> meshes;
  PairFilter filter;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Their objects leave the world before they go.
  Records<ColliderRecord> colliders;
  Records<BodyRecord> bodies;
  // Query shapes, set up in place for each query.
  btSphereShape sphere{0.5f};
  std::optional<btCapsuleShape> capsule;
  btCollisionObject probe;   // overlap queries; compound children in trigger tests; controllers
  btCollisionObject probe2;  // the other side of a pair test, for a compound child
  std::vector<btCollisionObject*> candidates;  // near a controller during its Move
};

// Whether two boxes overlap.
inline bool AabbsOverlap(const btVector3& aLo, const btVector3& aHi, const btVector3& bLo,
                         const btVector3& bHi) {
  return aLo.x() <= bHi.x() && aHi.x() >= bLo.x() && aLo.y() <= bHi.y() && aHi.y() >= bLo.y() &&
         aLo.z() <= bHi.z() && aHi.z() >= bLo.z();
}

// The collider behind a hit: `childIndex` picks the child of a body's compound.
Collider* ColliderOf(const btCollisionObject* object, int childIndex);
Collider* ColliderOf(const btCollisionObjectWrapper* wrapper);
// The compound child of a ray or sweep result (-1 for none).
inline int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}
// A collider's pose in its body's space.
btTransform ChildPose(const Collider& c, const Rigidbody& body);
// A capsule between two sphere centres: placed at their middle, its axis (y) along them.
btTransform CapsulePose(const Vector3& a, const Vector3& b);

}  // namespace engine::physics_detail
