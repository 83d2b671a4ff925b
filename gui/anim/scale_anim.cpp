/*
 * Pulses the scale with an endless two-leg sequence on real time. Play and Stop both kill it and
 * write originalScale, a configured value rather than the scale the object had.
 */
#include "gui/anim/scale_anim.h"

#include "engine/content/reflector.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void ScaleAnim::Play() {
  seq.Kill();
  engine::Transform& t = transform();
  t.SetLocalScale(originalScale);
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  seq = tweens.CreateSequence();
  // The legs end where they began, so the restart does not jump: by default 1 to 0.9 in 0.5 s and
  // back in 0.5 s.
  seq.Append(tweens.Scale(t, targetScale, time_).SetEase(engine::Ease::InOutSine))
      .Append(tweens.Scale(t, originalScale, time2).SetEase(engine::Ease::InOutSine));
  seq.SetLoops(-1, engine::LoopType::Restart)
      .SetTimeSource(engine::TimeSource::Real)
      .SetTarget(this);
}

void ScaleAnim::Stop() {
  seq.Kill();
  transform().SetLocalScale(originalScale);
}

void ScaleAnim::Reflect(engine::Reflector<ScaleAnim>& r) {
  r.Base<LoopingAnim>();
  r.Field("originalScale", &ScaleAnim::originalScale)
      .Field("targetScale", &ScaleAnim::targetScale)
      .Field("time_", &ScaleAnim::time_)
      .Field("time2", &ScaleAnim::time2);
}

}  // namespace KeltoExtension::GUI
