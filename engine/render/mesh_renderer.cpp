/*
 * Resolves the mesh to draw, from a content path on first use or from a pointer handed in, and
 * turns its bounds into world space.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/world_bounds.h"

namespace engine {

void MeshRenderer::SetMesh(std::string path) {
  meshPath_ = std::move(path);
  // Dropping the old mesh and the flag makes the next sharedMesh() load the new path.
  mesh_.reset();
  loaded_ = false;
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
  meshPath_.clear();
  mesh_ = std::move(mesh);
  loaded_ = true;
}

const std::shared_ptr<const Mesh>& MeshRenderer::sharedMesh() const {
  if (!loaded_) {
    loaded_ = true;
    if (!meshPath_.empty()) mesh_ = MeshLibrary::Get().Load(meshPath_);
  }
  return mesh_;
}

Bounds MeshRenderer::bounds() const {
  const auto& m = sharedMesh();
  if (!m) return {transform().position(), transform().position()};
  return WorldBounds(m->boundsMin, m->boundsMax, transform().localToWorldMatrix());
}

}  // namespace engine
