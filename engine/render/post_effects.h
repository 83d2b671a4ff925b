#pragma once
// Screen effects of the camera on the same object: vignetting (the corners darken towards
// `vignetteColor`) and a blur of `blurRadius` pixels. Both start off. While neither is on, the
// camera draws straight to the screen as if this component were not there; once one is, its
// picture goes through one extra full-screen pass.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_scene.h"

namespace engine {

class PostEffects : public Component {
 public:
  bool vignette = false;
  float vignetteIntensity = 0.45f;   // how dark the corners get, 0..1
  float vignetteSmoothness = 0.5f;  // how far in from the corners it reaches, 0..1
  Color vignetteColor = Color::Black();
  bool blur = false;
  float blurRadius = 3;  // pixels

  bool anyOn() const { return (vignette && vignetteIntensity > 0) || (blur && blurRadius > 0); }

  void OnEnable() override { RenderScene::Register(this, renderSlot_); }
  void OnDisable() override { RenderScene::Unregister(this, renderSlot_); }

  static void Reflect(Reflector<PostEffects>& r) {
    r.Field("vignette", &PostEffects::vignette)
        .Field("vignetteIntensity", &PostEffects::vignetteIntensity)
        .Field("vignetteSmoothness", &PostEffects::vignetteSmoothness)
        .Field("vignetteColor", &PostEffects::vignetteColor);
    r.Field("blur", &PostEffects::blur).Field("blurRadius", &PostEffects::blurRadius);
  }

 private:
  RenderSlot renderSlot_;
};

// The look through water over the whole picture: a tint, with bright ripples drifting through
// it and the picture wavering under it. Shown while enabled on an active object (the game
// switches it by showing and hiding its object); with none shown the frame costs nothing extra.
class WaterScreenEffect : public Component {
 public:
  Color color{0.08f, 0.38f, 0.55f, 0.45f};  // alpha: how much of the picture the tint covers
  float rippleStrength = 0.18f;              // brightness of the moving ripples
  float rippleScale = 9;                     // ripples across the screen's height
  float waveStrength = 0.004f;               // wavering, in fractions of the screen
  float speed = 1;                           // of the ripples and the wavering, on real time

  void OnEnable() override { RenderScene::Register(this, renderSlot_); }
  void OnDisable() override { RenderScene::Unregister(this, renderSlot_); }

  static void Reflect(Reflector<WaterScreenEffect>& r) {
    r.Field("color", &WaterScreenEffect::color)
        .Field("rippleStrength", &WaterScreenEffect::rippleStrength)
        .Field("rippleScale", &WaterScreenEffect::rippleScale);
    r.Field("waveStrength", &WaterScreenEffect::waveStrength)
        .Field("speed", &WaterScreenEffect::speed);
  }

 private:
  RenderSlot renderSlot_;
};

}  // namespace engine
