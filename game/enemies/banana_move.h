#pragma once
// A banana thrown along a path, one pass per throw, turning along it like a looping platform.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_options.h"

namespace engine {
class Transform;
}

class BananaMove : public engine::Component {
 public:
  float timeMove = 1;  // a speed in units per second when baseSpeed
  float timeDelay = 0;
  bool lookAtTarget = false;
  bool baseSpeed = false;
  float rotationSpeed = 10;
  bool closedPath = false;
  bool reversePath = false;
  engine::LoopType loopType = engine::LoopType::Restart;  // not used: one pass a throw
  engine::Ease ease = engine::Ease::Linear;
  std::vector<engine::Ref<engine::Transform>> points;
  engine::Ref<engine::Transform> pointParent;
  bool useDebug = false;
  engine::Quaternion targetQ{1, 0, 0, 0};
  bool tempDir = false;
  engine::Tween tween;

  void Move();
  void PauseMove() { tween.Pause(); }
  void ResumeMove() { tween.Play(); }

  void Update() override;
  void OnDestroy() override { tween.Kill(); }

  static void Reflect(engine::Reflector<BananaMove>& r);

 private:
  engine::Task Throw();
  void OnWaypoint(int index);
  std::vector<engine::Vector3> path_;
  engine::TaskHandle throw_;
};
