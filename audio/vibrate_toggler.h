#pragma once
// Switches the haptic pulses on or off.
#include "audio/setting_toggle.h"

namespace KeltoExtension {

class VibrateToggler : public SettingToggle {
 public:
  bool StartState() const override;
  void OnToggle(bool on) override;

  static void Reflect(engine::Reflector<VibrateToggler>& r);
};

}  // namespace KeltoExtension
