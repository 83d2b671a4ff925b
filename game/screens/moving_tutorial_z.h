#pragma once
// The hand that shows how to drag the movement joystick; it goes away at the first real drag.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

class MovingTutorialZ : public engine::Component {
 public:
  float time_ = 1.5f;  // seconds for one pass along the path
  engine::Ref<engine::Transform> hand;
  std::vector<engine::Ref<engine::Transform>> paths;

  static void Reflect(engine::Reflector<MovingTutorialZ>& r) {
    r.Field("time_", &MovingTutorialZ::time_)
        .Field("hand", &MovingTutorialZ::hand)
        .Field("paths", &MovingTutorialZ::paths);
  }
  void Start() override;
  void OnDestroy() override { tween_.Kill(); }
  void DoAnim();
  void OnChangeMovementInput(engine::Vector2 input);

 private:
  engine::Tween tween_;
};
