#pragma once
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace KeltoExtension::Vector3Extension {

// Uniform within ± range on each axis around `center`.
engine::Vector3 GetRandomInRange(const engine::Vector3& center, const engine::Vector3& range);
engine::Vector3 GetRandomInRange(const engine::Vector3& center, float range);
// Each component to `decimals` places, ties to even.
engine::Vector3 Round(const engine::Vector3& v, int decimals);
// `point` projected onto the line through a and b (a itself when a == b).
engine::Vector3 GetProjectionPoint(const engine::Vector3& point, const engine::Vector3& a,
                                   const engine::Vector3& b);
engine::Vector3 GetMiddlePoint(const engine::Vector3& a, const engine::Vector3& b);
// `direction` turned about the vertical axis by -angle and +angle, then by `count` angles
// spaced 2 * angle / count apart from -angle.
std::vector<engine::Vector3> GetConeDirections(const engine::Vector3& direction, float angle,
                                               int count);
bool IsInRange(const engine::Vector3& a, const engine::Vector3& b, float range);
// Length of the polyline through the points.
float TotalDistance(std::span<const engine::Vector3> points);
// The segment cut into `parts` equal pieces: parts + 1 points from a to b.
std::vector<engine::Vector3> Split(const engine::Vector3& a, const engine::Vector3& b, int parts);
// Every segment of the polyline cut into `parts` pieces; shared corners appear once.
std::vector<engine::Vector3> Split(std::span<const engine::Vector3> points, int parts);
// atan2(y, x) in degrees.
float GetRightZAngle(const engine::Vector3& v);
// 2D edge points as 3D points with z 0.
std::vector<engine::Vector3> ToPoints(std::span<const engine::Vector2> points);
// Inside the box of `size` centred on `center`: each axis distance below half the size.
bool IsInRect(const engine::Vector3& point, const engine::Vector3& center,
              const engine::Vector3& size);
engine::Vector3 ClosestPointOnLineSegment(const engine::Vector3& point, const engine::Vector3& a,
                                          const engine::Vector3& b);

}  // namespace KeltoExtension::Vector3Extension
