/*
 * Turns a mesh path into scaled collision geometry, loading the mesh on the first request and
 * reusing it until the path changes.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/engine.h"
#include "engine/mesh/mesh.h"

namespace engine {

void MeshCollider::SetMesh(std::string path) {
  mesh_ = std::move(path);
  ShapeChanged();
}

ColliderShape MeshCollider::Shape(const Vector3& scale) const {
  if (mesh_.empty()) {
    loaded_.reset();
    loadedPath_.clear();
    return {};
  }
  // A bad path is bad content: MeshLibrary throws, and the load stops.
  if (!loaded_ || loadedPath_ != mesh_) {
    // If Load throws, neither cache field has changed, so mesh and path still match.
    loaded_ = gameObject().world().engine().Get<MeshLibrary>().Load(mesh_);
    loadedPath_ = mesh_;
  }
  if (loaded_->triangleCount() == 0 || scale.x < 1e-6f || scale.y < 1e-6f || scale.z < 1e-6f)
    return {};
  ColliderShape s{.kind = ColliderShape::Kind::Mesh};
  s.mesh = loaded_;
  s.scale = scale;
  return s;
}

}  // namespace engine
