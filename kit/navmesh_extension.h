#pragma once
// Navigation-mesh conveniences on the current engine's mesh. "Sample" is the nearest mesh point
// in the walkable area within a distance; a failed sample is kFailedSample, whose length
// exceeds any place in a level (test with IsSampled).
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace KeltoExtension::NavmeshExtension {

using engine::Vector3;

inline const Vector3 kFailedSample{std::numeric_limits<float>::infinity()};
inline bool IsSampled(const Vector3& p) { return glm::length(p) <= 9999999.0f; }

Vector3 SamplePosition(const Vector3& position, float distance);
// The corners of the mesh path between the samples of both ends (over every area); empty when
// either sample failed or no complete path joins them.
std::vector<Vector3> GetPath(const Vector3& point, const Vector3& target, float sampleDistance);
// The sum of GetPath's corner-to-corner lengths; 0 with no path.
float TotalNavmeshPathMagnitude(const Vector3& target, const Vector3& destination,
                                float sampleDistance);
// The sample (within 20) of the point `maxDistance` along `direction`, or where a mesh ray from
// `position` towards it stops first. A failed sample comes back as it is.
Vector3 GetMovablePoint(const Vector3& position, const Vector3& direction, float maxDistance);
// Forward first, then for i = 1..numRay forward turned by -180i/numRay and +180i/numRay
// degrees: 1 + 2 numRay points. `height` is not used.
std::vector<Vector3> GetMovablePoints(const Vector3& position, float height, int numRay,
                                      float range);
// The point with the longest path from `target` (the first on ties; zero for none).
Vector3 GetFurthestInNav(std::span<const Vector3> points, const Vector3& target,
                         float sampleDistance);
// The component whose position has the shortest path from `target` (the first on ties; null for
// none). An unreachable one measures 0, and so counts as nearest.
template <class T>
T* GetNearestInNav(std::span<T* const> components, const Vector3& target, float sampleDistance) {
  T* best = nullptr;
  float bestLength = std::numeric_limits<float>::infinity();
  for (T* c : components) {
    Vector3 position;
    if constexpr (std::is_same_v<T, engine::Transform>)
      position = c->position();
    else
      position = c->transform().position();
    const float length = TotalNavmeshPathMagnitude(target, position, sampleDistance);
    if (length < bestLength) {
      best = c;
      bestLength = length;
    }
  }
  return best;
}
// A complete mesh path joins the two points as they are (no sampling).
bool HasPath(const Vector3& position, const Vector3& target);

}  // namespace KeltoExtension::NavmeshExtension
