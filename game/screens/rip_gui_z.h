#pragma once
// The death screen with its replay button. Its content comes with the screens themselves; until
// then it opens and closes through the screen manager like every screen.
#include "engine/content/reflector.h"
#include "gui/base_pause_gui.h"

class RipGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  static void Reflect(engine::Reflector<RipGUIZ>& r) {
    r.Base<KeltoExtension::GUI::BasePauseGUI>();
  }
};
