/*
 * Runs a timed cover as one coroutine: the image goes from clear to opaque, holds, runs the
 * caller's callback, then clears and the screen closes. Both ramps go through the same tween
 * helper, and ramps and hold use real time, so a paused game does not stall them.
 */
#include "game/screens/flash_gui_z.h"

#include "engine/tween/tween_system.h"

void FlashGUIZ::Reflect(engine::Reflector<FlashGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BaseGUI>()
      .Field("timeFadeIn", &FlashGUIZ::timeFadeIn)
      .Field("timeStay", &FlashGUIZ::timeStay)
      .Field("timeFadeOut", &FlashGUIZ::timeFadeOut)
      .Field("fadeImage", &FlashGUIZ::fadeImage);
}

// A second flash during the first runs beside it: both covered changes must happen.
void FlashGUIZ::Fade(std::function<void()> finish) { StartTask(FadeTask(std::move(finish))); }

engine::Task FlashGUIZ::FadeTo(float alpha, float duration) {
  engine::Ref<engine::ui::Image> image = fadeImage;
  tween_.Kill();
  tween_ = engine::TweenSystem::Current()
               .ToAlpha([image] { return image ? image->color() : engine::Color(0, 0, 0, 0); },
                        [image](engine::Color c) {
                          if (image) image->SetColor(c);
                        },
                        alpha, duration)
               .SetEase(engine::Ease::Linear)
               .SetTarget(this)
               .SetTimeSource(engine::TimeSource::Real);
  // A copy, because another fade may replace tween_ while this one still waits on its own tween.
  engine::Tween running = tween_;
  co_await engine::WaitWhile([running] { return running.IsActive(); });
}

engine::Task FlashGUIZ::FadeTask(std::function<void()> finish) {
  if (engine::ui::Image* image = fadeImage.Get()) {
    engine::Color c = image->color();
    c.a = 0;
    image->SetColor(c);
  }
  co_await FadeTo(1, timeFadeIn);
  co_await engine::WaitRealtime(timeStay);
  // Runs while the cover is still opaque; with the default times that is about 0.35 s after the
  // start.
  if (finish) finish();
  co_await FadeTo(0, timeFadeOut);
  Close();
}
