/*
 * Switches the camera's vignette and blur and the water object together, skipping whichever
 * reference is empty; the test keys go through the same SetUnderWater.
 */
#include "kit/water_look_camera.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/post_effects.h"

namespace KeltoExtension {

void WaterLookCamera::Start() {
  if (!postEffect) postEffect = GetComponent<engine::PostEffects>();
  if (engine::GameObject* water = waterEffect.Get()) water->SetActive(false);
}

void WaterLookCamera::Update() {
  // Desktop test keys; a phone has no keyboard.
  const engine::Input& in = engine::Engine::Current().input();
  if (!in.GetKey(engine::Key::O)) return;
  if (in.GetKeyDown(engine::Key::Alpha1)) SetUnderWater(true);
  // Tested after 1, so pressing both in the same frame ends with the effect off.
  if (in.GetKeyDown(engine::Key::Alpha2)) SetUnderWater(false);
}

void WaterLookCamera::SetUnderWater(bool on) {
  if (engine::PostEffects* post = postEffect.Get()) {
    post->vignette = on;
    post->blur = on;
  }
  if (engine::GameObject* water = waterEffect.Get()) water->SetActive(on);
}

}  // namespace KeltoExtension
