/*
 * Turns pointer events into a 2D input vector and moves the handle to match. A press claims the
 * stick for one pointer and runs the drag path at once. OnDrag stores the finger's offset in
 * radii, lets the virtual HandleInput trim it, then places the handle from the trimmed value. The
 * holding pointer's release resets the input.
 */
#include "game/player/input/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

using engine::Vector2;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;

void Joystick::Reflect(engine::Reflector<Joystick>& r) {
  r.Field("handleRange", &Joystick::handleRange)
      .Field("deadZone", &Joystick::deadZone)
      .Field("axisOptions", &Joystick::axisOptions)
      .Field("snapX", &Joystick::snapX)
      .Field("snapY", &Joystick::snapY)
      .Field("background", &Joystick::background)
      .Field("handle", &Joystick::handle);
}

void Joystick::Start() {
  // If SetUp has already run, a later Start must not reset a stick that is in use.
  if (!setUp_) SetUp();
}

void Joystick::SetUp() {
  setUp_ = true;
  handleRange = std::fabs(handleRange);
  deadZone = std::fabs(deadZone);
  baseRect_ = GetComponent<RectTransform>();
  canvas_ = gameObject().GetComponentInParent<engine::ui::Canvas>();
  ResetInput();
}

void Joystick::ResetInput() {
  input_ = {0, 0};
  pointerId_ = kNoPointer;
  if (RectTransform* h = handle.Get()) h->SetAnchoredPosition({0, 0});
}

void Joystick::OnPointerDown(PointerEventData& data) {
  // A second finger's press takes the stick over; drags and the release of the first are ignored
  // from then on.
  pointerId_ = data.pointerId;
  OnDrag(data);
  RaisePointerDown();
}

// Input from the first pixel of movement, not after the drag threshold.
void Joystick::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Joystick::OnDrag(PointerEventData& data) {
  RectTransform* ring = background.Get();
  if (!ring || (pointerId_ != kNoPointer && data.pointerId != pointerId_)) return;
  Vector2 local{0, 0};
  if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*ring, data.position,
                                                                            local))
    return;
  const Vector2 radius = ring->rect().size() * 0.5f;
  if (radius.x <= 0 || radius.y <= 0) return;
  // A ring 200 units wide and high has radius 100, so a finger at (60, 80) gives (0.6, 0.8),
  // magnitude 1.
  Vector2 in = local / radius;
  // The locked-out axis is cleared before the length is taken, so movement along it cannot lift
  // the input out of the dead zone.
  if (axisOptions == AxisOptions::Horizontal) in.y = 0;
  if (axisOptions == AxisOptions::Vertical) in.x = 0;
  const float magnitude = glm::length(in);
  const Vector2 normalised = magnitude > 0 ? in / magnitude : Vector2{0, 0};
  input_ = in;
  HandleInput(magnitude, normalised, radius, nullptr);
  if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(input_ * radius * handleRange);
}

void Joystick::OnPointerUp(PointerEventData& data) {
  if (pointerId_ != kNoPointer && data.pointerId != pointerId_) return;
  ResetInput();
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2, engine::Camera*) {
  // With deadZone 0.2, a magnitude of 0.15 reads zero, 0.6 stays as OnDrag stored it, and 1.5 is
  // cut to the unit direction.
  if (magnitude <= deadZone)
    input_ = {0, 0};
  else if (magnitude > 1)
    input_ = normalised;
}

// Input (0.3, 0.9) lies about 18 degrees from straight up, so the horizontal axis snaps to 0 and
// the vertical to 1. At (0.7, 0.7) the angle is 45 degrees and both read 1.
float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
  if (value == 0) return 0;
  const float sign = value > 0 ? 1.0f : -1.0f;
  if (axisOptions != AxisOptions::Both) return sign;
  // The direction's angle from straight up decides whether the other axis dominates.
  const float length = glm::length(input_);
  if (length <= 0) return 0;
  const float angle =
      std::acos(std::clamp(input_.y / length, -1.0f, 1.0f)) * engine::math::kRad2Deg;
  if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0 : sign;
  if (snapAxis == AxisOptions::Vertical) return angle > 67.5f && angle < 112.5f ? 0 : sign;
  return value;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
  const RectTransform* base = baseRect_.Get();
  Vector2 local{0, 0};
  if (!base || !engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   *base, screenPosition, local))
    return {0, 0};
  // Relative to the centre, where a centre-anchored child's anchored position starts.
  return local - base->rect().center();
}
