#pragma once
// The revive offer after a death. Its content comes with the screens themselves; until then it
// opens and closes through the screen manager like every screen.
#include "engine/content/reflector.h"
#include "gui/base_pause_gui.h"

class ReviveGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  static void Reflect(engine::Reflector<ReviveGUIZ>& r) {
    r.Base<KeltoExtension::GUI::BasePauseGUI>();
  }
};
