#pragma once
// A screen over other screens, closed by any of its close buttons. OpeningCount counts every
// Open against every finished close, so it reads > 0 while any popup is up.
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "gui/base_gui.h"

namespace KeltoExtension::GUI {

class BasePopupGUI : public BaseGUI {
 public:
  std::vector<engine::Ref<engine::ui::Button>> closeButtons;
  static inline int OpeningCount = 0;
  static bool HasOpeningPopup() { return OpeningCount > 0; }

  void SetUp() override;
  void Open() override;
  void OnClosed() override;

  static void Reflect(engine::Reflector<BasePopupGUI>& r);
};

}  // namespace KeltoExtension::GUI
