#pragma once
// The settings popup. Its content comes with the screens themselves; until then it opens and closes
// through the screen manager like every screen.
#include "engine/content/reflector.h"
#include "gui/base_popup_gui.h"

class SettingGUIZ : public KeltoExtension::GUI::BasePopupGUI {
 public:
  static void Reflect(engine::Reflector<SettingGUIZ>& r) {
    r.Base<KeltoExtension::GUI::BasePopupGUI>();
  }
};
