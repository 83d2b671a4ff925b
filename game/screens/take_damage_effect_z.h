#pragma once
// A red flash over the whole screen when the player is hurt.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

class TakeDamageEffectZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> effectImage;
  float timeAppear = 0.1f, timeStay = 0.1f, timeDisapear = 0.3f;
  engine::Tween tween;

  static void Reflect(engine::Reflector<TakeDamageEffectZ>& r);
  void Start() override;
  void Update() override;
  void OnDestroy() override { tween.Kill(); }

  // Starts over from the current alpha when already playing.
  void Play();

 private:
  engine::Task PlayTask();
  engine::Task FadeTo(float alpha, float duration);
  engine::TaskHandle play_;
};
