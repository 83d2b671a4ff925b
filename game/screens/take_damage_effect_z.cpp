/*
 * Flashes an image by fading its alpha up, holding it and fading it back. Play starts a task that
 * runs FadeTo twice, and each FadeTo stores its tween in the shared member so that a new Play or
 * OnDestroy can kill it.
 */
#include "game/screens/take_damage_effect_z.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"

void TakeDamageEffectZ::Reflect(engine::Reflector<TakeDamageEffectZ>& r) {
  r.Field("effectImage", &TakeDamageEffectZ::effectImage)
      .Field("timeAppear", &TakeDamageEffectZ::timeAppear)
      .Field("timeStay", &TakeDamageEffectZ::timeStay)
      .Field("timeDisapear", &TakeDamageEffectZ::timeDisapear);
}

void TakeDamageEffectZ::Start() {
  if (engine::ui::Image* image = effectImage.Get()) {
    engine::Color c = image->color();
    c.a = 0;
    image->SetColor(c);
  }
}

void TakeDamageEffectZ::Update() {
  // Desktop test shortcut; a phone has no keyboard.
  if (engine::Engine::Current().input().GetKeyDown(engine::Key::L)) Play();
}

void TakeDamageEffectZ::Play() {
  // Both must stop: the tween writes the alpha, and the old task would go on to start its own next
  // fade. The alpha stays where it was, and the new fade starts there.
  tween.Kill();
  StopTask(play_);
  play_ = StartTask(PlayTask());
}

engine::Task TakeDamageEffectZ::FadeTo(float alpha, float duration) {
  engine::Ref<engine::ui::Image> image = effectImage;
  tween.Kill();
  tween = engine::TweenSystem::Current()
              .ToAlpha([image] { return image ? image->color() : engine::Color(0, 0, 0, 0); },
                       [image](engine::Color c) {
                         if (image) image->SetColor(c);
                       },
                       alpha, duration)
              .SetTarget(this);
  // The wait follows its own copy of the handle, as the member may be given another tween.
  engine::Tween running = tween;
  co_await engine::WaitWhile([running] { return running.IsActive(); });
}

// The fades follow the game's clock (a paused game holds the flash), the hold between them
// real time.
engine::Task TakeDamageEffectZ::PlayTask() {
  co_await FadeTo(1, timeAppear);
  co_await engine::WaitRealtime(timeStay);
  co_await FadeTo(0, timeDisapear);
}
