#pragma once
// The skins shop. Its content comes with the screens themselves; until then it opens and closes
// through the screen manager like every screen.
#include "engine/content/reflector.h"
#include "gui/base_pause_gui.h"

class SkinGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  static void Reflect(engine::Reflector<SkinGUIZ>& r) {
    r.Base<KeltoExtension::GUI::BasePauseGUI>();
  }
};
