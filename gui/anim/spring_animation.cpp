/*
 * Plays a one-off pop with a sound, on real time: the scale jumps to startScale, grows to scaleUp
 * and settles at originalScale. OnEnable can start it without a callback. SetUpScale belongs
 * before Play, which reads the scales it sets.
 */
#include "gui/anim/spring_animation.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"
#include "kit/screen_hooks.h"

namespace KeltoExtension::GUI {

void SpringAnimation::OnEnable() {
  if (playWhenShown) Play();
}

void SpringAnimation::Play(std::function<void()> finish) {
  // Comes first, so whatever scale the earlier run leaves is replaced by startScale below.
  Stop();
  KeltoExtension::ScreenHooks::Current().PlayEffect(sound);
  engine::Transform& t = transform();
  t.SetLocalScale(startScale);
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  animTween = tweens.CreateSequence();
  animTween.Append(tweens.Scale(t, scaleUp, timeScaleUp).SetEase(engine::Ease::InOutSine))
      .Append(tweens.Scale(t, originalScale, timeScaleDown).SetEase(engine::Ease::InOutSine));
  animTween.SetTimeSource(engine::TimeSource::Real).SetTarget(this);
  if (finish) animTween.OnComplete(std::move(finish));
}

void SpringAnimation::Stop() { animTween.Kill(true); }

void SpringAnimation::SetUpScale(float scale) {
  // The present scale becomes the resting one, so call this while the object is at rest. A scale
  // of 2 and a factor of 1.2 give a peak of 2.4.
  originalScale = transform().localScale();
  scaleUp = originalScale * scale;
}

void SpringAnimation::Reflect(engine::Reflector<SpringAnimation>& r) {
  r.Base<SingleAnimation>();
  r.Field("playWhenShown", &SpringAnimation::playWhenShown)
      .Field("timeScaleUp", &SpringAnimation::timeScaleUp)
      .Field("timeScaleDown", &SpringAnimation::timeScaleDown)
      .Field("startScale", &SpringAnimation::startScale)
      .Field("scaleUp", &SpringAnimation::scaleUp)
      .Field("originalScale", &SpringAnimation::originalScale)
      .Field("sound", &SpringAnimation::sound);
}

}  // namespace KeltoExtension::GUI
