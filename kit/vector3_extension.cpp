/*
 * Vector maths for points in space: random offsets, rounding, projection onto lines, fans of
 * directions, path lengths and subdivision, and box tests. The functions keep no state of their
 * own; only GetRandomInRange touches something shared, the engine's random generator, so each call
 * moves that sequence on.
 */
#include "kit/vector3_extension.h"

#include <cmath>

#include "engine/core/random.h"

namespace KeltoExtension::Vector3Extension {

using engine::Vector3;

// `range` is a half-size on each axis: centre 5 with range 2 draws from 3 to 7.
Vector3 GetRandomInRange(const Vector3& center, const Vector3& range) {
  auto& random = engine::Random::Shared();
  return center + Vector3(random.Range(-range.x, range.x), random.Range(-range.y, range.y),
                          random.Range(-range.z, range.z));
}

// Draws from a cube, not a sphere, so a corner point can lie further than `range` from the centre.
Vector3 GetRandomInRange(const Vector3& center, float range) {
  return GetRandomInRange(center, Vector3(range));
}

// At 0 decimals 2.5 becomes 2 and 3.5 becomes 4. Negative decimals round to tens and up: at -1, 26
// becomes 30.
Vector3 Round(const Vector3& v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // nearbyint in the default rounding mode rounds half to even.
  auto round = [scale](float c) { return static_cast<float>(std::nearbyint(c * scale) / scale); };
  return {round(v.x), round(v.y), round(v.z)};
}

Vector3 GetProjectionPoint(const Vector3& point, const Vector3& a, const Vector3& b) {
  const Vector3 line = b - a;
  const float len2 = glm::dot(line, line);
  // When a and b coincide there is no line, and the division below would be by zero.
  if (len2 == 0) return a;
  // The line is endless: for a (0,0,0), b (10,0,0) and point (15,3,0) the factor is 1.5, giving
  // (15,0,0). ClosestPointOnLineSegment clamps it to 1 and gives (10,0,0).
  return a + line * (glm::dot(point - a, line) / len2);
}

Vector3 GetMiddlePoint(const Vector3& a, const Vector3& b) { return (a + b) * 0.5f; }

std::vector<Vector3> GetConeDirections(const Vector3& direction, float angle, int count) {
  auto turned = [&direction](float degrees) {
    return engine::math::Euler(Vector3(0, degrees, 0)) * direction;
  };
  std::vector<Vector3> result{turned(-angle), turned(angle)};
  if (count > 0) {
    // Angle 30 and count 3 make a step of 20, so the loop adds -30, -10 and 10 degrees about the
    // vertical axis.
    const float step = 2 * angle / static_cast<float>(count);
    for (int i = 0; i < count; ++i) result.push_back(turned(-angle + step * static_cast<float>(i)));
  }
  return result;
}

bool IsInRange(const Vector3& a, const Vector3& b, float range) {
  return glm::distance(a, b) <= range;
}

float TotalDistance(std::span<const Vector3> points) {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
  return total;
}

// Gives parts + 1 points, both ends included.
std::vector<Vector3> Split(const Vector3& a, const Vector3& b, int parts) {
  if (parts < 1) parts = 1;
  std::vector<Vector3> result;
  result.reserve(static_cast<size_t>(parts) + 1);
  for (int i = 0; i <= parts; ++i)
    result.push_back(glm::mix(a, b, static_cast<float>(i) / static_cast<float>(parts)));
  return result;
}

std::vector<Vector3> Split(std::span<const Vector3> points, int parts) {
  std::vector<Vector3> result;
  if (points.size() == 1) result.push_back(points[0]);
  for (size_t i = 1; i < points.size(); ++i) {
    std::vector<Vector3> piece = Split(points[i - 1], points[i], parts);
    // Later pieces drop their first point, which repeats the previous piece's last: three points
    // in 2 parts give 5, not 6.
    result.insert(result.end(), piece.begin() + (i == 1 ? 0 : 1), piece.end());
  }
  return result;
}

float GetRightZAngle(const Vector3& v) { return std::atan2(v.y, v.x) * engine::math::kRad2Deg; }

std::vector<Vector3> ToPoints(std::span<const engine::Vector2> points) {
  std::vector<Vector3> result;
  result.reserve(points.size());
  for (const auto& p : points) result.emplace_back(p.x, p.y, 0);
  return result;
}

bool IsInRect(const Vector3& point, const Vector3& center, const Vector3& size) {
  const Vector3 d = glm::abs(point - center);
  // `size` is the full extent, and a point exactly on a face is outside.
  return d.x < size.x / 2 && d.y < size.y / 2 && d.z < size.z / 2;
}

Vector3 ClosestPointOnLineSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
  const Vector3 line = b - a;
  const float len2 = glm::dot(line, line);
  if (len2 == 0) return a;
  return a + line * engine::math::Clamp01(glm::dot(point - a, line) / len2);
}

}  // namespace KeltoExtension::Vector3Extension
