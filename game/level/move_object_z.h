#pragma once
// A platform that loops along a path of points for ever, resting at the end of every pass.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

class MoveObjectZ : public engine::Component {
 public:
  float timeMove = 0;  // a speed in units per second when baseSpeed
  float timeDelay = 0;
  bool lookAtTarget = false;
  bool baseSpeed = false;
  float rotationSpeed = 0;
  bool closedPath = false;
  bool reversePath = false;
  engine::LoopType loopType = engine::LoopType::Yoyo;
  engine::Ease ease = engine::Ease::Linear;
  std::vector<engine::Ref<engine::Transform>> points;
  engine::Ref<engine::Transform> pointParent;  // where designers keep the points
  bool useDebug = false;
  engine::Quaternion targetQ{1, 0, 0, 0};
  bool tempDir = false;  // a yoyo pass is running backwards
  engine::Tween tween;

  static void Reflect(engine::Reflector<MoveObjectZ>& r);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void PauseMove();
  void ResumeMove();

  // The path as built on the first frame.
  const std::vector<engine::Vector3>& Path() const { return path_; }

 private:
  void OnWaypoint(int index);
  void Rest();

  std::vector<engine::Vector3> path_;
  engine::Tween rest_;
};
