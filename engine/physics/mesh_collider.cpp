/*
 * Builds a collision shape from a library mesh: one triangle tree per mesh is kept in the Bullet
 * world, and the colliders using that mesh wrap it with their own scale.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/engine.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics.h"

namespace engine {

void MeshCollider::SetMesh(std::string path) {
  mesh_ = std::move(path);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
  if (mesh_.empty()) {
    loaded_.reset();
    loadedPath_.clear();
    return nullptr;
  }
  // A bad path is bad content: MeshLibrary throws, and the load stops.
  if (!loaded_ || loadedPath_ != mesh_) {
    loaded_ = gameObject().world().engine().Get<MeshLibrary>().Load(mesh_);
    loadedPath_ = mesh_;
  }
  const Mesh& mesh = *loaded_;
  // A collapsed axis leaves nothing to hit: a scale of (1, 0, 1) returns null here.
  if (mesh.triangleCount() == 0 || scale.x < 1e-6f || scale.y < 1e-6f || scale.z < 1e-6f)
    return nullptr;
  physics_detail::MeshShape& shared = physics()->bullet().meshes[&mesh];
  if (!shared.shape) {
    shared.mesh = loaded_;
    // Bullet only reads the arrays; the shared mesh is immutable and kept alive here.
    shared.triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh.triangleCount()),
        reinterpret_cast<int*>(const_cast<uint32_t*>(mesh.indices.data())),
        static_cast<int>(3 * sizeof(uint32_t)), static_cast<int>(mesh.positions.size()),
        const_cast<btScalar*>(&mesh.positions[0].x), static_cast<int>(sizeof(Vector3)));
    shared.shape = std::make_unique<btBvhTriangleMeshShape>(shared.triangles.get(), true);
  }
  // The wrapper only points at the shared shape, which must outlive it; the scale stays out of the
  // shared tree.
  return std::make_unique<btScaledBvhTriangleMeshShape>(shared.shape.get(),
                                                        physics_detail::ToBt(scale));
}

}  // namespace engine
