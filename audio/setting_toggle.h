#pragma once
// Base of the settings screen's switches: shows the stored state each time it appears (without
// writing it back) and stores what the player picks.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/toggle.h"

namespace KeltoExtension {

class SettingToggle : public engine::Component {
 public:
  engine::Ref<engine::ui::Toggle> toggle;

  virtual bool StartState() const = 0;
  virtual void OnToggle(bool on) = 0;

  void Awake() override;
  void OnEnable() override;

  static void Reflect(engine::Reflector<SettingToggle>& r);

 private:
  void Bind();
  bool bound_ = false;
};

}  // namespace KeltoExtension
