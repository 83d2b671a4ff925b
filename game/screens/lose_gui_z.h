#pragma once
// The lose screen: a pausing popup closed by its buttons; no game flow opens it yet.
#include "engine/content/reflector.h"
#include "gui/base_pause_gui.h"

class LoseGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  static void Reflect(engine::Reflector<LoseGUIZ>& r) {
    r.Base<KeltoExtension::GUI::BasePauseGUI>();
  }
};
