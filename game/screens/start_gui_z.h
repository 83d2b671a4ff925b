#pragma once
// The start screen with the view choice. Its content comes with the screens themselves; until then
// it opens and closes through the screen manager like every screen.
#include "engine/content/reflector.h"
#include "gui/base_gui.h"

class StartGUIZ : public KeltoExtension::GUI::BaseGUI {
 public:
  static void Reflect(engine::Reflector<StartGUIZ>& r) { r.Base<KeltoExtension::GUI::BaseGUI>(); }
};
