#pragma once
// A platform that travels its path once each time it is asked to (by a toggler), after a wait.
// Idle at the start, waiting, moving, then idle at the end until asked again.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

class MoveObjectOnce : public engine::Component {
 public:
  float timeMove = 0;   // a speed in units per second when baseSpeed
  float timeDelay = 0;  // wait after a start request
  bool lookAtTarget = false;
  bool baseSpeed = false;
  float rotationSpeed = 0;
  engine::Ease ease = engine::Ease::Linear;
  std::vector<engine::Ref<engine::Transform>> points;
  engine::Ref<engine::Transform> pointParent;  // where designers keep the points
  bool useDebug = false;
  engine::Quaternion targetQ{1, 0, 0, 0};
  engine::Tween tween;
  bool isMoving = false;  // from the end of the wait until the path completes

  static void Reflect(engine::Reflector<MoveObjectOnce>& r);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartMove();
  void PauseMove();
  void MoveToEndInstantly();
  void GoToFirstPoint();

  // Between a start request and the start of the move.
  bool IsWaiting() const { return wait_.IsActive(); }

 private:
  void OnWaypoint(int index);
  // Puts the platform at one end, the path tween held and no start pending.
  void Place(const engine::Vector3& at);

  std::vector<engine::Vector3> path_;
  engine::Tween wait_;
};
