#pragma once
// A booster or pickup offer for a rewarded advert. Its content comes with the screens themselves;
// until then it opens and closes through the screen manager like every screen.
#include "engine/content/reflector.h"
#include "gui/base_pause_gui.h"

class GiftGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  static void Reflect(engine::Reflector<GiftGUIZ>& r) {
    r.Base<KeltoExtension::GUI::BasePauseGUI>();
  }
};
