/*
 * Builds every mesh question on two queries, sampling a point and calculating a path. GetPath
 * samples both ends, TotalNavmeshPathMagnitude sums its corners, and GetFurthestInNav compares
 * those sums; GetMovablePoints fans GetMovablePoint out around a position. Failure travels as
 * plain values: kFailedSample from a sample, an empty list from a path, 0 from a length.
 */
#include "kit/navmesh_extension.h"

#include "engine/nav/navigation.h"

namespace KeltoExtension::NavmeshExtension {

namespace NavAreas = engine::NavAreas;
using engine::Navigation;
using engine::NavPathStatus;

Vector3 SamplePosition(const Vector3& position, float distance) {
  engine::NavHit hit;
  if (!Navigation::Get().SamplePosition(position, hit, distance,
                                        NavAreas::Mask(NavAreas::kWalkable)))
    return kFailedSample;
  return hit.position;
}

std::vector<Vector3> GetPath(const Vector3& point, const Vector3& target, float sampleDistance) {
  const Vector3 from = SamplePosition(point, sampleDistance);
  const Vector3 to = SamplePosition(target, sampleDistance);
  if (!IsSampled(from) || !IsSampled(to)) return {};
  engine::NavPath path;
  // A partial path does not reach: an unreachable point measures 0, like no path at all.
  if (Navigation::Get().CalculatePath(from, to, path) != NavPathStatus::Complete) return {};
  return std::move(path.corners);
}

float TotalNavmeshPathMagnitude(const Vector3& target, const Vector3& destination,
                                float sampleDistance) {
  const std::vector<Vector3> corners = GetPath(target, destination, sampleDistance);
  float sum = 0;
  // Starting at 1 makes an empty or single-corner path sum to 0; corners (0,0,0), (3,0,0), (3,0,4)
  // give 3 + 4 = 7.
  for (size_t i = 1; i < corners.size(); ++i) sum += glm::length(corners[i] - corners[i - 1]);
  return sum;
}

Vector3 GetMovablePoint(const Vector3& position, const Vector3& direction, float maxDistance) {
  const float length = glm::length(direction);
  // A zero direction is kept as it is, since dividing by its length would give NaN; the sample is
  // then taken around the position itself.
  const Vector3 along = length > 0 ? direction / length : direction;
  const Vector3 sample = SamplePosition(position + along * maxDistance, 20);
  if (!IsSampled(sample)) return sample;
  engine::NavHit hit;
  if (Navigation::Get().Raycast(position, sample, hit)) return hit.position;
  return sample;
}

std::vector<Vector3> GetMovablePoints(const Vector3& position, float /*height*/, int numRay,
                                      float range) {
  const Vector3 forward(0, 0, 1);
  std::vector<Vector3> points;
  points.push_back(GetMovablePoint(position, forward, range));
  for (int i = 1; i <= numRay; ++i) {
    // With numRay 2 the angles are 90 and 180, so the last pair both face backward. With numRay 0
    // the loop never runs and nothing divides by zero.
    const float angle = 180.0f * static_cast<float>(i) / static_cast<float>(numRay);
    for (const float a : {-angle, angle})
      points.push_back(
          GetMovablePoint(position, engine::math::Euler(Vector3(0, a, 0)) * forward, range));
  }
  return points;
}

Vector3 GetFurthestInNav(std::span<const Vector3> points, const Vector3& target,
                         float sampleDistance) {
  Vector3 best(0, 0, 0);
  // Below the 0 of an unreachable point, so the first point is taken even when no path leads to
  // it.
  float bestLength = -1;
  for (const Vector3& p : points) {
    const float length = TotalNavmeshPathMagnitude(target, p, sampleDistance);
    if (length > bestLength) {
      best = p;
      bestLength = length;
    }
  }
  return best;
}

bool HasPath(const Vector3& position, const Vector3& target) {
  engine::NavPath path;
  return Navigation::Get().CalculatePath(position, target, path) == NavPathStatus::Complete;
}

}  // namespace KeltoExtension::NavmeshExtension
