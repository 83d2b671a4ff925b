#pragma once
// A quick pop: from startScale up to scaleUp, then settling on originalScale, with a sound.
// Springs bounce with it; icons and inventory cells pop with it.
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "gui/anim/single_animation.h"

namespace engine {
class AudioClip;
}

namespace KeltoExtension::GUI {

class SpringAnimation : public SingleAnimation {
 public:
  bool playWhenShown = false;
  float timeScaleUp = 0.1f;
  float timeScaleDown = 0.2f;
  engine::Vector3 startScale{1, 1, 1};
  engine::Vector3 scaleUp{1.2f, 1.2f, 1.2f};
  engine::Vector3 originalScale{1, 1, 1};
  engine::AudioClip* sound = nullptr;
  engine::Sequence animTween;

  void OnEnable() override;
  // A pop still running jumps to its end first (its finish runs then).
  void Play(std::function<void()> finish = {}) override;
  void Stop() override;
  // Pops around the scale the object has now, `scale` times larger at the top.
  void SetUpScale(float scale);

  static void Reflect(engine::Reflector<SpringAnimation>& r);
};

}  // namespace KeltoExtension::GUI
