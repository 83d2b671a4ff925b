// OBJ meshes: any text gives a mesh the renderer and the mesh collider can take, or one
// ContentError.
#include "engine/content/content_error.h"
#include "engine/mesh/mesh.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Mesh mesh;
  try {
    mesh = engine::ParseObj(fuzz::Text(data, size), "fuzz.obj");
  } catch (const engine::ContentError&) {
    return 0;
  }
  // What a draw and a collider rely on: whole triangles, indices in range, one normal and one
  // uv per position.
  if (mesh.indices.size() % 3 != 0) __builtin_trap();
  for (uint32_t i : mesh.indices)
    if (i >= mesh.positions.size()) __builtin_trap();
  if (mesh.normals.size() != mesh.positions.size() || mesh.uvs.size() != mesh.positions.size())
    __builtin_trap();
  mesh.RecalculateBounds();
  return 0;
}
