/*
 * Animates a scale and an image's alpha together in one endless sequence. Play and Stop both kill
 * that sequence and write originalScale and alpha 1, so a cycle cut short does not affect the
 * next. The resting scale is a set field, not read from the transform.
 */
#include "gui/anim/glow_scale_fade.h"

#include "engine/content/reflector.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"

namespace KeltoExtension::GUI {

void GlowScaleFade::Play() {
  // Checked before anything changes: without an image the scale is not animated either.
  if (!image) {
    engine::Log::Error("Image is not assigned!");
    return;
  }
  seq.Kill();
  transform().SetLocalScale(originalScale);
  SetImageAlpha(1);
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  auto get = [this] { return image ? image->color() : engine::Color::White(); };
  auto set = [this](engine::Color c) {
    if (engine::ui::Image* i = image.Get()) i->SetColor(c);
  };
  seq = tweens.CreateSequence();
  // Each Join runs beside the Append before it. By default scale goes 1 to 1.2 and alpha 1 to 0 in
  // 0.5 s, then both return in 0.1 s.
  seq.Append(tweens.Scale(transform(), targetScale, timeToGrow).SetEase(engine::Ease::InOutSine))
      .Join(tweens.ToAlpha(get, set, 0, timeToGrow).SetEase(engine::Ease::InOutSine))
      .Append(tweens.Scale(transform(), originalScale, timeToReset).SetEase(engine::Ease::Linear))
      .Join(tweens.ToAlpha(get, set, 1, timeToReset).SetEase(engine::Ease::Linear));
  seq.SetLoops(-1, engine::LoopType::Restart)
      .SetTimeSource(engine::TimeSource::Real)
      .SetTarget(this);
}

void GlowScaleFade::Stop() {
  seq.Kill();
  transform().SetLocalScale(originalScale);
  SetImageAlpha(1);
}

// The endless sequence's callbacks capture this, so it must not outlive the component.
void GlowScaleFade::OnDestroy() { seq.Kill(); }

void GlowScaleFade::SetImageAlpha(float alpha) {
  engine::ui::Image* i = image.Get();
  if (!i) return;
  // The whole colour is read and written back, so red, green and blue are kept.
  engine::Color c = i->color();
  c.a = alpha;
  i->SetColor(c);
}

float GlowScaleFade::GetImageAlpha() const {
  const engine::ui::Image* i = image.Get();
  return i ? i->color().a : 1.0f;
}

void GlowScaleFade::Reflect(engine::Reflector<GlowScaleFade>& r) {
  r.Base<LoopingAnim>();
  r.Field("originalScale", &GlowScaleFade::originalScale)
      .Field("targetScale", &GlowScaleFade::targetScale)
      .Field("timeToGrow", &GlowScaleFade::timeToGrow)
      .Field("timeToReset", &GlowScaleFade::timeToReset)
      .Field("image", &GlowScaleFade::image);
}

}  // namespace KeltoExtension::GUI
