/*
 * Computes lists of positions from point transforms, along a cubic curve or evenly along straight
 * segments. In both creators GetPath reads the current positions, hands them to a static function
 * for the arithmetic, and reverses the result last if asked, so reversing changes only the order
 * of the samples.
 */
#include "game/level/point_creator.h"

#include <algorithm>
#include <utility>

#include "engine/core/transform.h"
#include "game/level/move_path.h"
#include "kit/vector3_extension.h"

using engine::Vector3;

std::vector<Vector3> BasePointCreator::Ordered(std::vector<Vector3> path) const {
  if (reversePath) std::reverse(path.begin(), path.end());
  return path;
}

std::vector<Vector3> BizierPointCreator::Sample(const Vector3& p0, const Vector3& p1,
                                                const Vector3& p2, const Vector3& p3, int count) {
  auto at = [&](float t) {
    const float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
  };
  // Fewer than two samples have no step; a zero or negative one would never end.
  if (count < 2) return {at(0)};
  std::vector<Vector3> out;
  const float step = 1.0f / static_cast<float>(count - 1);
  for (float t = 0; t <= 1; t += step) out.push_back(at(t));
  return out;
}

std::vector<Vector3> BizierPointCreator::GetPath() {
  if (controlPoints.size() != 4) return {};
  const std::vector<Vector3> c = move_path::Positions(controlPoints);
  // Checked again because Positions leaves out destroyed points, and c[3] below needs all four.
  if (c.size() != 4) return {};
  return Ordered(Sample(c[0], c[1], c[2], c[3], numOfPoint));
}

std::vector<Vector3> SimplePointCreator::Resample(const std::vector<Vector3>& positions,
                                                  int count) {
  const size_t n = positions.size();
  if (n < 2) return positions;
  // A negative count becomes 0 before the cast, which would otherwise make it huge. total is then
  // at least n, so total - 1 below is not zero.
  const size_t total = std::max(static_cast<size_t>(std::max(count, 0)), n);
  const float length = KeltoExtension::Vector3Extension::TotalDistance(positions);
  const float spacing = length / static_cast<float>(total - 1);
  if (spacing < 0.01f) return positions;
  std::vector<Vector3> out;
  out.reserve(total);
  out.push_back(positions.front());
  // Walk the segments once, dropping a point every `spacing` along the way.
  size_t segment = 1;
  float segmentStart = 0;  // distance along the polyline where `segment` begins
  // Only inner points are made here. Positions at 0, 4 and 10 on a line with count 6 give a
  // spacing of 2; k = 3 asks for distance 6, so the walk enters the second segment, which starts
  // at 4 and is 6 long, and f is 1/3.
  for (size_t k = 1; k + 1 < total; ++k) {
    const float d = spacing * static_cast<float>(k);
    float segmentLength = glm::distance(positions[segment - 1], positions[segment]);
    while (segment + 1 < n && segmentStart + segmentLength < d) {
      segmentStart += segmentLength;
      ++segment;
      segmentLength = glm::distance(positions[segment - 1], positions[segment]);
    }
    const float f = segmentLength > 0 ? std::clamp((d - segmentStart) / segmentLength, 0.0f, 1.0f)
                                      : 0.0f;
    out.push_back(glm::mix(positions[segment - 1], positions[segment], f));
  }
  out.push_back(positions.back());
  return out;
}

std::vector<Vector3> SimplePointCreator::GetPath() {
  return Ordered(Resample(move_path::Positions(points), numPoint));
}
