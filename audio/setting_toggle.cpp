#include "audio/setting_toggle.h"

namespace KeltoExtension {

void SettingToggle::Reflect(engine::Reflector<SettingToggle>& r) {
  r.Field("toggle", &SettingToggle::toggle);
}

void SettingToggle::Awake() { Bind(); }

void SettingToggle::OnEnable() {
  Bind();
  // Shown state only: writing it back would raise the setting's own change events.
  if (engine::ui::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(StartState());
}

void SettingToggle::Bind() {
  if (bound_) return;
  if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
  if (engine::ui::Toggle* t = toggle.Get()) {
    Listen(t->onValueChanged, [this](bool on) { OnToggle(on); });
    bound_ = true;
  }
}

}  // namespace KeltoExtension
