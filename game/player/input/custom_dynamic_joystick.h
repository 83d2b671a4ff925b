#pragma once
// A stick whose ring appears under the finger and follows it once the finger pulls further than
// moveThreshold radii, so the handle never leaves the ring by more than that.
#include "game/player/input/joystick.h"

class CustomDynamicJoystick : public Joystick {
 public:
  float moveThreshold = 1;  // kept as its absolute value

  void SetUp() override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  static void Reflect(engine::Reflector<CustomDynamicJoystick>& r);

 protected:
  void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                   engine::Camera* cam) override;
};
