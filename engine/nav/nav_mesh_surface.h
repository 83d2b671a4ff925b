#pragma once
// Bakes the navigation mesh under its scope: the colliders (boxes, spheres, capsules, meshes)
// of static objects, and of objects under a NavMeshModifier, in its object's scene or, with
// `childrenOnly`, among its object's children. Triggers are never baked. It bakes on its first
// frame (every object of the scene is placed by then) and again each time it is enabled;
// disabling it takes its tiles away.
#include <cstdint>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/nav/nav_types.h"

namespace engine {

// Triangles in world space with an area each.
struct NavGeometry {
  std::vector<Vector3> vertices;
  std::vector<int> indices;      // three a triangle
  std::vector<uint8_t> areas;    // one a triangle
  // Boxes of not-walkable colliders (min, max, min, max...): no mesh in them whatever lies
  // under, since a walkable span merges over a not-walkable one when their tops meet.
  std::vector<Vector3> voids;
  Vector3 boundsMin{0, 0, 0};
  Vector3 boundsMax{0, 0, 0};
  size_t triangleCount() const { return areas.size(); }
};

class NavMeshSurface : public Component {
 public:
  NavBuildSettings settings;
  bool childrenOnly = false;
  int layerMask = -1;
  int defaultArea = NavAreas::kWalkable;
  std::vector<float> areaCosts;  // by area, applied when it bakes; empty keeps the engine's

  // The triangles it would bake now.
  void Collect(NavGeometry& out) const;
  HandleId navKey() const { return key_; }
  // Bakes again from the scene as it stands (after authoring changes at run time).
  void Rebake();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<NavMeshSurface>& r) {
    r.Field("settings", &NavMeshSurface::settings)
        .Field("childrenOnly", &NavMeshSurface::childrenOnly)
        .Field("layerMask", &NavMeshSurface::layerMask)
        .Field("defaultArea", &NavMeshSurface::defaultArea)
        .Field("areaCosts", &NavMeshSurface::areaCosts);
  }

 private:
  HandleId key_;
};

}  // namespace engine
