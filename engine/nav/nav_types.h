#pragma once
// Plain values the navigation hands out: areas, query results, a path.
#include <cstdint>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/math.h"

namespace engine {

// Area types: an index 0..15 with a cost per metre; a mask has bit a for area a.
namespace NavAreas {
constexpr int kWalkable = 0;
constexpr int kNotWalkable = 1;  // bakes as no mesh at all
constexpr int kJump = 2;         // links' default
constexpr int kCount = 16;
constexpr int kAllAreas = -1;
constexpr int Mask(int area) { return 1 << area; }
}  // namespace NavAreas

// A point on the mesh (a sample, or where a ray stopped).
struct NavHit {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 0, 0};  // ray: the wall's normal, on the mesh plane
  float distance = 0;
  int area = 0;
  bool hit = false;
};

enum class NavPathStatus : uint8_t {
  Complete,  // ends at the target
  Partial,   // ends at the mesh point nearest the target that could be reached
  Invalid,   // no path: an end is off the mesh
};

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vector3> corners;  // from start to end; capacity kept between queries
  void Clear() {
    status = NavPathStatus::Invalid;
    corners.clear();
  }
};

// The settings a surface bakes for, in metres and degrees.
struct NavBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;  // step height
  float agentSlope = 45.0f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  int tileSize = 48;  // cells along a tile's side
  bool operator==(const NavBuildSettings&) const = default;

  static void Reflect(Reflector<NavBuildSettings>& r) {
    r.Field("agentRadius", &NavBuildSettings::agentRadius)
        .Field("agentHeight", &NavBuildSettings::agentHeight)
        .Field("agentClimb", &NavBuildSettings::agentClimb)
        .Field("agentSlope", &NavBuildSettings::agentSlope)
        .Field("cellSize", &NavBuildSettings::cellSize)
        .Field("cellHeight", &NavBuildSettings::cellHeight)
        .Field("tileSize", &NavBuildSettings::tileSize);
  }
};

}  // namespace engine
