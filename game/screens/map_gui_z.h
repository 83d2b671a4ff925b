#pragma once
// The room map that teleports the player. Its content comes with the screens themselves; until then
// it opens and closes through the screen manager like every screen.
#include "engine/content/reflector.h"
#include "gui/base_pause_gui.h"

class MapGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  static void Reflect(engine::Reflector<MapGUIZ>& r) {
    r.Base<KeltoExtension::GUI::BasePauseGUI>();
  }
};
