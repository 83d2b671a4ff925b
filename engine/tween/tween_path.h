#pragma once
// A path through waypoints, walked by distance so that a path tween keeps a constant speed on
// uneven segments and on curves.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_options.h"

namespace engine {

class TweenPath {
 public:
  TweenPath() = default;
  // A closed path gets its first point again as the last waypoint.
  TweenPath(std::vector<Vector3> points, PathType type, bool closed, int resolution);

  float length() const { return length_; }
  size_t waypointCount() const { return waypoints_.size(); }
  const Vector3& waypoint(size_t i) const { return waypoints_[i]; }
  // Distance along the path at which waypoint i is reached.
  float waypointDistance(size_t i) const { return waypointDistance_[i]; }

  Vector3 PointAt(float distance) const;
  // Unit direction of travel at that distance (forward along the path); zero on a degenerate path.
  Vector3 DirectionAt(float distance) const;
  // Moves every waypoint; the distances do not change.
  void Offset(const Vector3& delta);

 private:
  size_t SegmentAt(float distance) const;
  Vector3 CurvePoint(size_t segment, float u) const;
  Vector3 CurveTangent(size_t segment, float u) const;
  void Controls(size_t segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const;
  float CurveParameter(size_t segment, float distance) const;

  std::vector<Vector3> waypoints_;
  std::vector<float> waypointDistance_;
  std::vector<float> samples_;  // curves: distance at each of `resolution_` steps per segment
  PathType type_ = PathType::Linear;
  bool closed_ = false;
  int resolution_ = 1;
  float length_ = 0;
};

}  // namespace engine
