#pragma once
// Bullet's objects for one Physics, and how Bullet objects lead back to our components
// (physics internals only).
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet_math.h"

namespace engine {
class Collider;
class Physics;
class Rigidbody;
struct Mesh;
}  // namespace engine

namespace engine::physics_detail {

// btCollisionObject::getUserIndex() says what getUserPointer() points at. Compound children of
// a body carry their Collider in btCollisionShape::getUserPointer().
enum ObjectKind : int { kNoObject = 0, kColliderObject = 1, kBodyObject = 2 };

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
// A capsule between two sphere centres: placed at their middle, its axis (y) along them.
btTransform CapsulePose(const Vector3& a, const Vector3& b);

}  // namespace engine::physics_detail
