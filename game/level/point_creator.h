#pragma once
// Authoring aids that lay out path points for the movers; the game never calls them at run time.
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

class BasePointCreator : public engine::Component {
 public:
  engine::Ref<engine::Transform> pointParents;
  bool reversePath = false;
  std::string pointTag;
  bool drawGizmos = false;
  float gizmosSize = 0.1f;

  static void Reflect(engine::Reflector<BasePointCreator>& r) {
    r.Field("pointParents", &BasePointCreator::pointParents)
        .Field("reversePath", &BasePointCreator::reversePath)
        .Field("pointTag", &BasePointCreator::pointTag)
        .Field("drawGizmos", &BasePointCreator::drawGizmos)
        .Field("gizmosSize", &BasePointCreator::gizmosSize);
  }

  virtual std::vector<engine::Vector3> GetPath() = 0;

 protected:
  // Reversed when asked.
  std::vector<engine::Vector3> Ordered(std::vector<engine::Vector3> path) const;
};

// Samples of the cubic Bézier curve through four control points.
class BizierPointCreator : public BasePointCreator {
 public:
  std::vector<engine::Ref<engine::Transform>> controlPoints;  // exactly four
  int numOfPoint = 5;

  static void Reflect(engine::Reflector<BizierPointCreator>& r) {
    r.Base<BasePointCreator>()
        .Field("controlPoints", &BizierPointCreator::controlPoints)
        .Field("numOfPoint", &BizierPointCreator::numOfPoint);
  }

  // Empty unless all four control points are there.
  std::vector<engine::Vector3> GetPath() override;

  // t from 0 in steps of 1 / (count - 1) while t <= 1, summed in single precision: a step that
  // does not add up to exactly 1 loses the end point.
  static std::vector<engine::Vector3> Sample(const engine::Vector3& p0, const engine::Vector3& p1,
                                             const engine::Vector3& p2, const engine::Vector3& p3,
                                             int count);
};

// The polyline through the points, resampled at even spacing.
class SimplePointCreator : public BasePointCreator {
 public:
  int numPoint = 0;
  std::vector<engine::Ref<engine::Transform>> points;

  static void Reflect(engine::Reflector<SimplePointCreator>& r) {
    r.Base<BasePointCreator>()
        .Field("numPoint", &SimplePointCreator::numPoint)
        .Field("points", &SimplePointCreator::points);
  }

  std::vector<engine::Vector3> GetPath() override;

  // max(count, positions) points, evenly spaced along the polyline, its ends kept; the positions
  // unchanged when the spacing would be under 0.01.
  static std::vector<engine::Vector3> Resample(const std::vector<engine::Vector3>& positions,
                                               int count);
};
