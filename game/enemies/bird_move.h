#pragma once
// A bird that flies from its home (the first point) to the last point when the player steps
// into its zone, waits there and flies home again. Its back can carry the player.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

class BirdMove : public engine::Component {
 public:
  float timeMove = 2;
  float timeDelay = 3;
  bool lookAtTarget = false;
  float rotationSpeed = 5;
  engine::Ease ease = engine::Ease::Linear;
  std::vector<engine::Ref<engine::Transform>> points;
  engine::Ref<engine::Transform> pointParent;
  bool useDebug = false;
  engine::Quaternion targetQ{1, 0, 0, 0};
  engine::Tween tween;

  // Another call while away starts a second flight on top of the first.
  void Move();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::Reflector<BirdMove>& r);
};
