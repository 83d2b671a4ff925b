#pragma once
// The coin bar shown during play. Its content comes with the screens themselves; until then it
// opens and closes through the screen manager like every screen.
#include "engine/content/reflector.h"
#include "gui/base_gui.h"

class CurrencyGUIZ : public KeltoExtension::GUI::BaseGUI {
 public:
  static void Reflect(engine::Reflector<CurrencyGUIZ>& r) {
    r.Base<KeltoExtension::GUI::BaseGUI>();
  }
};
