#pragma once
// The field-of-view and sensitivity sliders of the settings popup, kept in the stored settings.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

class SettingGroupZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> fovSetting, sensitiveSetting;

  static void Reflect(engine::Reflector<SettingGroupZ>& r) {
    r.Field("fovSetting", &SettingGroupZ::fovSetting)
        .Field("sensitiveSetting", &SettingGroupZ::sensitiveSetting);
  }
  void Start() override;
  void OnFovChange(float value);
  void OnSensitiveChange(float value);
};

// Debug controls, shown only in the ads manager's test mode.
class CheatingGroupZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> mapButton;

  static void Reflect(engine::Reflector<CheatingGroupZ>& r) {
    r.Field("mapButton", &CheatingGroupZ::mapButton);
  }
  void Start() override;
  void ShowMap();
};
