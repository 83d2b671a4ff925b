/*
 * Keeps the ring hidden until a press, then places it under the finger and shows it before running
 * the shared drag code. That code calls HandleInput, which shifts the ring when the pull passes
 * moveThreshold. The holding finger's release hides it again.
 */
#include "game/player/input/custom_dynamic_joystick.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

using engine::Vector2;
using engine::ui::PointerEventData;

void CustomDynamicJoystick::Reflect(engine::Reflector<CustomDynamicJoystick>& r) {
  r.Base<Joystick>();
  r.Field("moveThreshold", &CustomDynamicJoystick::moveThreshold);
}

void CustomDynamicJoystick::SetUp() {
  moveThreshold = std::fabs(moveThreshold);
  Joystick::SetUp();
  if (engine::ui::RectTransform* ring = background.Get()) ring->gameObject().SetActive(false);
}

void CustomDynamicJoystick::OnPointerDown(PointerEventData& data) {
  pointerId_ = data.pointerId;
  if (engine::ui::RectTransform* ring = background.Get()) {
    ring->SetAnchoredPosition(ScreenPointToAnchoredPosition(data.position));
    ring->gameObject().SetActive(true);
  }
  // Runs after the ring has moved, because OnDrag measures from the ring's centre: a fresh press
  // then reads about zero.
  OnDrag(data);
  RaisePointerDown();
}

void CustomDynamicJoystick::OnPointerUp(PointerEventData& data) {
  if (pointerId_ != kNoPointer && data.pointerId != pointerId_) return;
  if (engine::ui::RectTransform* ring = background.Get()) ring->gameObject().SetActive(false);
  Joystick::OnPointerUp(data);
}

void CustomDynamicJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius,
                                        engine::Camera* cam) {
  // With moveThreshold 1 and a radius of 50, a finger 1.4 radii to the right moves the ring 0.4 *
  // 50 = 20 units right.
  if (magnitude > moveThreshold)
    if (engine::ui::RectTransform* ring = background.Get())
      ring->SetAnchoredPosition(ring->anchoredPosition() +
                                normalised * (magnitude - moveThreshold) * radius);
  Joystick::HandleInput(magnitude, normalised, radius, cam);
}
