#pragma once
// GPU copies of shared meshes: each Mesh is uploaded once and drawn by every renderer using it.
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/mesh/mesh.h"

namespace engine {

struct GlMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
  // Every edge joins two triangles: only the faces towards a viewer can be nearest, so the
  // others may be culled even where the material is not culled (the shadow map).
  bool closed = false;
};

// Whether the surface is watertight, vertices at the same place counting as one (primitives
// repeat them along seams and creases for their normals and uvs).
bool IsClosed(const Mesh& mesh);

class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the copies of meshes nobody holds any more.
  void Sweep();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;  // a dead mesh's address may come back for a new one
    GlMesh gl;
  };
  static GlMesh Upload(const Mesh& mesh);
  static void Free(GlMesh& m);
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
