#pragma once
// The cover shown while a world loads after start-up. Its content comes with the screens
// themselves; until then it opens and closes through the screen manager like every screen.
#include "engine/content/reflector.h"
#include "gui/base_gui.h"

class LoadWorldGUIZ : public KeltoExtension::GUI::BaseGUI {
 public:
  static void Reflect(engine::Reflector<LoadWorldGUIZ>& r) {
    r.Base<KeltoExtension::GUI::BaseGUI>();
  }
};
