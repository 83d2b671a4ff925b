/*
 * Counts the pointers holding the button and mirrors the result into the shared InputData entry
 * for ID. The pointer handlers write the down and up flags, Update rewrites the held flag each
 * frame, and disabling a held button writes the release itself.
 */
#include "game/player/input/input_button_z.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "game/player/input/input_manager_z.h"

using engine::ui::PointerEventData;

void InputButtonZ::Reflect(engine::Reflector<InputButtonZ>& r) {
  r.Field("ID", &InputButtonZ::ID)
      .Field("pressedScale", &InputButtonZ::pressedScale)
      .Field("scaleTime", &InputButtonZ::scaleTime);
}

// Scales are multiples of this starting scale, so repeated presses do not compound.
void InputButtonZ::Awake() { baseScale_ = transform().localScale(); }

void InputButtonZ::Update() {
  if (InputManagerZ* manager = InputManagerZ::Ins())
    manager->GetInputData(ID).IsPressing = IsPressed();
}

void InputButtonZ::OnPointerDown(PointerEventData&) {
  ++pointersDown_;
  ScaleTo(pressedScale);
  if (InputManagerZ* manager = InputManagerZ::Ins()) {
    InputData& data = manager->GetInputData(ID);
    data.IsPressDown = true;
    data.IsPressing = true;
  }
}

void InputButtonZ::OnPointerUp(PointerEventData&) {
  // The count must not go negative, or the next press would leave it at zero and read as not held.
  if (pointersDown_ > 0) --pointersDown_;
  // With two fingers down, the first release leaves 1 and stops here; the second reports the
  // release.
  if (pointersDown_ > 0) return;
  ScaleTo(1);
  if (InputManagerZ* manager = InputManagerZ::Ins()) {
    InputData& data = manager->GetInputData(ID);
    data.IsPressUp = true;
    data.IsPressing = false;
  }
}

// Hidden while held: the event system will not deliver the release here.
void InputButtonZ::OnDisable() {
  scaleTween_.Kill();
  transform().SetLocalScale(baseScale_);
  if (pointersDown_ == 0) return;
  pointersDown_ = 0;
  if (InputManagerZ* manager = InputManagerZ::Ins()) {
    InputData& data = manager->GetInputData(ID);
    data.IsPressing = false;
    data.IsPressUp = true;
  }
}

void InputButtonZ::OnDestroy() { scaleTween_.Kill(); }

void InputButtonZ::ScaleTo(float factor) {
  scaleTween_.Kill();
  scaleTween_ = engine::TweenSystem::Current()
                    .Scale(transform(), baseScale_ * factor, scaleTime)
                    .SetTimeSource(engine::TimeSource::Real)
                    .SetTarget(this);
}
