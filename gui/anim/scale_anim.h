#pragma once
// Pulses the local scale between originalScale and targetScale, for ever.
#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "gui/anim/looping_anim.h"

namespace KeltoExtension::GUI {

class ScaleAnim : public LoopingAnim {
 public:
  engine::Vector3 originalScale{1, 1, 1};
  engine::Vector3 targetScale{0.9f, 0.9f, 0.9f};
  float time_ = 0.5f;  // out to targetScale
  float time2 = 0.5f;  // and back
  engine::Sequence seq;

  void Play() override;
  // Back to originalScale.
  void Stop() override;

  static void Reflect(engine::Reflector<ScaleAnim>& r);
};

}  // namespace KeltoExtension::GUI
