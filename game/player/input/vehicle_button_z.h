#pragma once
// Grants a vehicle for a rewarded advert: a finished video puts wingData on the character.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class VehicleDataZ;
namespace engine::ui {
class Button;
}

class VehicleButtonZ : public engine::Component {
 public:
  static constexpr const char* kPlacement = "get_jetpack_button";

  VehicleDataZ* wingData = nullptr;
  engine::Ref<engine::ui::Button> button;

  void Start() override;
  void OnClick();
  // The advert's answer: only a finished video grants the vehicle.
  void OnRewarded(bool finished);
  static void Reflect(engine::Reflector<VehicleButtonZ>& r);
};
