/*
 * Turns pointer events into a pressed flag and lets LateUpdate ease the scale towards it every
 * frame. Down sets the flag, up and disabling clear it, and a click raises the shared event before
 * the sound is considered.
 */
#include "gui/widgets/button_scale.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "kit/screen_hooks.h"

namespace KeltoExtension::GUI {

void ButtonScale::Reflect(engine::Reflector<ButtonScale>& r) {
  r.Base<engine::ui::Button>()
      .Field("muteClickSound", &ButtonScale::muteClickSound)
      .Field("zoomInScale", &ButtonScale::zoomInScale)
      .Field("zoomSpeed", &ButtonScale::zoomSpeed);
}

void ButtonScale::OnPointerClick(engine::ui::PointerEventData& data) {
  Button::OnPointerClick(data);
  OnClickButtonCallback(gameObject().name());
  // Muting drops only the sound; listeners have been told already.
  if (muteClickSound) return;
  KeltoExtension::ScreenHooks::Current().PlayButtonClick();
}

void ButtonScale::OnPointerDown(engine::ui::PointerEventData& data) {
  Button::OnPointerDown(data);
  if (!IsInteractable()) return;
  if (OnPointerDownCallback) OnPointerDownCallback();
  isPressed = true;
}

void ButtonScale::OnPointerUp(engine::ui::PointerEventData& data) {
  Button::OnPointerUp(data);
  isPressed = false;
}

void ButtonScale::OnDisable() {
  Button::OnDisable();
  // A button hidden while held would otherwise still count as pressed when shown again.
  isPressed = false;
}

void ButtonScale::LateUpdate() {
  const engine::Vector3 wanted = engine::Vector3(1) * (isPressed ? zoomInScale : 1.0f);
  // A tinted button keeps its hit area: only its picture shrinks.
  engine::Transform* scaled = &transform();
  if (transition == Transition::ColorTint)
    if (engine::ui::Graphic* g = targetGraphic.Get()) scaled = &g->transform();
  // Covers a fixed share of the remaining gap each frame: with 0.5 and a target of 0.9, the scale
  // goes 1, 0.95, 0.925. The clamp stops it overshooting.
  const float k = engine::math::Clamp01(zoomSpeed);
  const engine::Vector3 s = scaled->localScale();
  scaled->SetLocalScale(s + (wanted - s) * k);
}

}  // namespace KeltoExtension::GUI
