/*
 * Walks a polyline or a Catmull-Rom curve by travelled distance. The constructor builds the
 * running distance of each waypoint and, for curves, a finer sample table. Queries find the
 * segment by binary search on those distances, then interpolate linearly or first turn the
 * distance into a curve parameter. Offset can leave the tables alone because a shift changes no
 * length.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>
#include <utility>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, bool closed, int resolution)
    : waypoints_(std::move(points)), type_(type), resolution_(std::max(1, resolution)) {
  // A single point cannot be closed. Points A, B, C become A, B, C, A: four waypoints and three
  // segments.
  closed_ = closed && waypoints_.size() >= 2;
  if (closed_) waypoints_.push_back(waypoints_.front());
  const size_t n = waypoints_.size();
  waypointDistance_.assign(n, 0.0f);
  // With fewer than two points the length stays 0 and no samples exist.
  if (n < 2) return;
  if (type_ == PathType::Linear) {
    for (size_t i = 1; i < n; ++i)
      waypointDistance_[i] =
          waypointDistance_[i - 1] + glm::distance(waypoints_[i - 1], waypoints_[i]);
  } else {
    // Arc-length table: the curve is walked at constant speed rather than constant parameter.
    const size_t segments = n - 1;
    // Neighbouring segments share their boundary sample: 3 segments at resolution 10 need 31
    // entries.
    samples_.resize(segments * static_cast<size_t>(resolution_) + 1);
    samples_[0] = 0;
    float total = 0;
    for (size_t s = 0; s < segments; ++s) {
      Vector3 previous = waypoints_[s];
      // The last step uses the waypoint itself, so a segment ends on it without rounding error.
      for (int k = 1; k <= resolution_; ++k) {
        const Vector3 p =
            k == resolution_
                ? waypoints_[s + 1]
                : CurvePoint(s, static_cast<float>(k) / static_cast<float>(resolution_));
        total += glm::distance(previous, p);
        previous = p;
        samples_[s * static_cast<size_t>(resolution_) + static_cast<size_t>(k)] = total;
      }
      waypointDistance_[s + 1] = total;
    }
  }
  length_ = waypointDistance_.back();
}

size_t TweenPath::SegmentAt(float distance) const {
  // The segment that starts at or before `distance`; a waypoint belongs to the segment it starts.
  const auto it = std::upper_bound(waypointDistance_.begin(), waypointDistance_.end(), distance);
  const size_t i =
      it == waypointDistance_.begin() ? 0 : static_cast<size_t>(it - waypointDistance_.begin()) - 1;
  // With distances 0, 2, 5, a query of 2 gives segment 1, and 5 would give 2 and is capped to 1.
  // Callers must ensure two waypoints, or the unsigned subtraction wraps.
  return std::min(i, waypoints_.size() - 2);
}

void TweenPath::Controls(size_t s, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const {
  const size_t n = waypoints_.size();
  p1 = waypoints_[s];
  p2 = waypoints_[s + 1];
  if (s > 0)
    p0 = waypoints_[s - 1];
  else
    p0 = closed_ ? waypoints_[n - 2] : p1 + (p1 - p2);
  if (s + 2 < n)
    p3 = waypoints_[s + 2];
  else
    p3 = closed_ ? waypoints_[1] : p2 + (p2 - p1);
}

Vector3 TweenPath::CurvePoint(size_t s, float u) const {
  Vector3 p0, p1, p2, p3;
  Controls(s, p0, p1, p2, p3);
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

// Derivative of CurvePoint by u, not normalised; its length is the distance covered per unit of u.
Vector3 TweenPath::CurveTangent(size_t s, float u) const {
  Vector3 p0, p1, p2, p3;
  Controls(s, p0, p1, p2, p3);
  return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                 3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u);
}

float TweenPath::CurveParameter(size_t s, float distance) const {
  const size_t r = static_cast<size_t>(resolution_);
  const auto first = samples_.begin() + static_cast<std::ptrdiff_t>(s * r);
  const auto last = first + static_cast<std::ptrdiff_t>(r);
  // The range includes the segment's end sample, hence last + 1.
  auto it = std::upper_bound(first, last + 1, distance);
  if (it == first) return 0;
  if (it > last) return 1;
  const size_t k = static_cast<size_t>(it - first) - 1;
  const float a = *(it - 1), b = *it;
  const float step = 1.0f / static_cast<float>(r);
  const float u0 = static_cast<float>(k) * step;
  // First guess by linear interpolation: at resolution 10 with k = 3, a = 1.5, b = 2 and distance
  // 1.75, u is 0.35.
  float u = u0 + (b > a ? (distance - a) / (b - a) : 0) * step;
  // The speed along a sample interval is not constant: two Newton steps on the chord from the
  // sample keep the pace even without a finer table.
  const Vector3 p0 = CurvePoint(s, u0);
  for (int i = 0; i < 2; ++i) {
    const float speed = glm::length(CurveTangent(s, u));
    // Stops before dividing by a speed near zero.
    if (speed < 1e-6f) break;
    const float error = a + glm::distance(p0, CurvePoint(s, u)) - distance;
    // The clamp keeps a correction from leaving the sample interval.
    u = std::clamp(u - error / speed, u0, u0 + step);
  }
  return u;
}

Vector3 TweenPath::PointAt(float distance) const {
  if (waypoints_.empty()) return Vector3(0);
  if (waypoints_.size() == 1 || distance <= 0) return waypoints_.front();
  if (distance >= length_) return waypoints_.back();
  const size_t s = SegmentAt(distance);
  if (type_ == PathType::Linear) {
    const float a = waypointDistance_[s], b = waypointDistance_[s + 1];
    // Coincident waypoints would otherwise divide by zero.
    const float f = b > a ? (distance - a) / (b - a) : 0;
    return glm::mix(waypoints_[s], waypoints_[s + 1], f);
  }
  return CurvePoint(s, CurveParameter(s, distance));
}

Vector3 TweenPath::DirectionAt(float distance) const {
  if (waypoints_.size() < 2) return Vector3(0);
  // At the far end this yields the last segment's direction, also on a closed path.
  distance = std::clamp(distance, 0.0f, length_);
  const size_t s = SegmentAt(distance);
  const Vector3 d = type_ == PathType::Linear ? waypoints_[s + 1] - waypoints_[s]
                                              : CurveTangent(s, CurveParameter(s, distance));
  const float len = glm::length(d);
  return len > 1e-6f ? d / len : Vector3(0);
}

// Mirrored end controls are computed per query, so they follow the moved waypoints.
void TweenPath::Offset(const Vector3& delta) {
  for (Vector3& p : waypoints_) p += delta;
}

}  // namespace engine
