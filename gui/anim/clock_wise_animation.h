#pragma once
// Swings the object between two local angles and back, for ever: pendulums, wobbling signs.
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "gui/anim/looping_anim.h"

namespace KeltoExtension::GUI {

class ClockWiseAnimation : public LoopingAnim {
 public:
  float timeDo = 0.5f;   // each way
  bool reverse = false;  // starts at endAngle
  engine::Vector3 startAngle{0, 0, -15};
  engine::Vector3 endAngle{0, 0, 15};
  engine::Ease ease = engine::Ease::InOutSine;
  engine::Sequence currentSeq;
  float rootAngle = 0;  // local z angle at creation

  void Awake() override;
  void Play() override;
  // Back to the z angle it had at creation.
  void Stop() override;

  static void Reflect(engine::Reflector<ClockWiseAnimation>& r);
};

}  // namespace KeltoExtension::GUI
