/*
 * Resolves a mesh path to a shared, immutable Mesh and caches it under that path, so later loads
 * of the same path return the same object. Paths under "Primitives/" are built in code by name;
 * any other path must be an .obj file, which Content locates and ParseObj turns into a mesh.
 */
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/mesh/mesh.h"

namespace engine {

MeshLibrary::MeshLibrary(Engine& engine) : engine_(engine) {}

MeshLibrary& MeshLibrary::Get() { return Engine::Current().Get<MeshLibrary>(); }

std::shared_ptr<const Mesh> MeshLibrary::Load(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  Mesh mesh;
  constexpr std::string_view kPrimitives = "Primitives/";
  if (path.starts_with(kPrimitives)) {
    const std::string_view name = path.substr(kPrimitives.size());
    if (name == "Box")
      mesh = primitives::Box();
    else if (name == "Sphere")
      mesh = primitives::Sphere();
    else if (name == "Capsule")
      mesh = primitives::Capsule();
    else if (name == "Cylinder")
      mesh = primitives::Cylinder();
    else if (name == "Plane")
      mesh = primitives::Plane();
    else if (name == "Quad")
      mesh = primitives::Quad();
    else if (name == "Ramp")
      mesh = primitives::Ramp();
    else
      throw ContentError(std::string(path), "",
                         "unknown primitive (Box, Sphere, Capsule, Cylinder, Plane, Quad, Ramp)");
  } else {
    // Resolved before the extension is checked, so that the error can name the file.
    const std::string file = engine_.Get<Content>().FileOf(path);
    if (!path.ends_with(".obj")) throw ContentError(file, "", "meshes are Wavefront .obj files");
    mesh = ParseObj(Content::ReadFile(file), file);
    mesh.name = std::string(path);
  }
  auto shared = std::make_shared<const Mesh>(std::move(mesh));
  // Reached only when nothing above threw: a failed load leaves no entry, and the next call tries
  // again.
  cache_.emplace(std::string(path), shared);
  return shared;
}

}  // namespace engine
