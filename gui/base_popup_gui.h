#pragma once
// A screen over other screens, closed by any of its close buttons. OpeningCount counts every
// Open against every finished close, so it reads > 0 while any popup is up; each engine counts
// its own popups.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/system.h"
#include "engine/ui/button.h"
#include "gui/base_gui.h"

namespace KeltoExtension::GUI {

struct PopupCount final : engine::System {
  int opening = 0;
};

class BasePopupGUI : public BaseGUI {
 public:
  std::vector<engine::Ref<engine::ui::Button>> closeButtons;
  static int& OpeningCount();
  static bool HasOpeningPopup() { return OpeningCount() > 0; }

  void SetUp() override;
  void Open() override;
  void OnClosed() override;

  static void Reflect(engine::Reflector<BasePopupGUI>& r);
};

}  // namespace KeltoExtension::GUI
