#pragma once
// Triangle meshes shared by rendering and mesh colliders: the built-in primitives and meshes
// loaded from content (Wavefront OBJ). Meshes are immutable once built and shared by path.
//
//   auto box = engine::MeshLibrary::Get().Load("Primitives/Box");
//   auto rock = engine::MeshLibrary::Get().Load("Meshes/rock.obj");
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

class Engine;

struct Mesh {
  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;   // one per position
  std::vector<glm::vec2> uvs;     // one per position
  std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside
  Vector3 boundsMin{0, 0, 0};
  Vector3 boundsMax{0, 0, 0};

  size_t triangleCount() const { return indices.size() / 3; }
  void RecalculateBounds();
  // Flat-shaded normals where the source gave none.
  void RecalculateNormals();
};

// Unit primitives, centred on the origin (the ramp and plane sit on y = 0).
namespace primitives {
Mesh Box();                                      // 1 x 1 x 1
Mesh Sphere(int segments = 16, int rings = 10);  // diameter 1
Mesh Capsule(int segments = 24, int rings = 8);  // height 2, radius 0.5, along y
Mesh Cylinder(int segments = 24);                // height 2, radius 0.5, along y
Mesh Plane();                                    // 10 x 10 on xz, facing +y
Mesh Quad();                                     // 1 x 1 on xy, facing -z
Mesh Ramp();  // 1 x 1 x 1 wedge: floor on y = -0.5, rising towards +z
}  // namespace primitives

// Parses OBJ text (v, vt, vn, f with polygons fanned into triangles; negative indices). Throws
// ContentError naming `file` and the line on a fault.
Mesh ParseObj(std::string_view text, const std::string& file);

class MeshLibrary : public System {
 public:
  explicit MeshLibrary(Engine& engine);
  static MeshLibrary& Get();  // of the current engine

  // "Primitives/Box|Sphere|Capsule|Cylinder|Plane|Quad|Ramp", or a content path with its
  // extension ("Meshes/rock.obj"). Throws ContentError for an unknown or unreadable mesh.
  std::shared_ptr<const Mesh> Load(std::string_view path);

 private:
  Engine& engine_;
  std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> cache_;
};

}  // namespace engine
