#pragma once
// A popup that holds the game paused while it is open, through the kit's pause counter, so
// nested pausing popups resume the game only when the last one closes.
#include "gui/base_popup_gui.h"

namespace KeltoExtension::GUI {

class BasePauseGUI : public BasePopupGUI {
 public:
  bool isPaused = false;

  void Open() override;
  void Close() override;

  static void Reflect(engine::Reflector<BasePauseGUI>& r);
};

}  // namespace KeltoExtension::GUI
