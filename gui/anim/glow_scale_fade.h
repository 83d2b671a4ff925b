#pragma once
// A glow that swells and fades out, then snaps back, for ever on real time: it draws the eye to
// a button, also while the game is paused behind a popup.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "gui/anim/looping_anim.h"

namespace engine::ui {
class Image;
}

namespace KeltoExtension::GUI {

class GlowScaleFade : public LoopingAnim {
 public:
  engine::Vector3 originalScale{1, 1, 1};
  engine::Vector3 targetScale{1.2f, 1.2f, 1.2f};
  float timeToGrow = 0.5f;
  float timeToReset = 0.1f;
  engine::Ref<engine::ui::Image> image;
  engine::Sequence seq;

  void Play() override;
  void Stop() override;
  void SetImageAlpha(float alpha);
  float GetImageAlpha() const;
  void OnDestroy() override;

  static void Reflect(engine::Reflector<GlowScaleFade>& r);
};

}  // namespace KeltoExtension::GUI
