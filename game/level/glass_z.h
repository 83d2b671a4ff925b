/*
 * Declares a ground object that one tween carries from touch to break and another from break to
 * regrowth. Standing is forwarded to landing, so both start the same fade.
 */
#pragma once
// Glass that holds the player a moment: it fades once touched, breaks, and grows back.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/player/ground_object_z.h"

class GlassZ : public engine::Component, public IGroundObjectZ {
 public:
  engine::Ref<engine::Renderer> _renderer;
  // May be unset; the glass then breaks without spawning pieces.
  engine::TemplateRef brokenGlass;
  float timeFade = 0.3f;
  float timeRegen = 0.3f;
  engine::AudioClip* breakSound = nullptr;
  std::string shaderColorName = "_Color";
  // True from the first touch, not from the break, so contact during the fade starts nothing new;
  // ResetGlass clears it.
  bool isBroken = false;
  engine::Tween regenTween;

  void Start() override;
  void OnDestroy() override;
  void OnPlayerLanded(PlayerZ& player) override;
  bool IsSkipPlayerLanded(PlayerZ&) override { return false; }
  void OnPlayerStanding(PlayerZ& player) { OnPlayerLanded(player); }
  void ResetGlass();
  void Break();

  static void Reflect(engine::Reflector<GlassZ>& r);

 private:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  float alpha_ = 1;
  engine::Tween fadeTween_;
};
