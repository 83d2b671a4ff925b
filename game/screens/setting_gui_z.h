#pragma once
// The settings popup: holds the game paused through the shared pause counter while it is open.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "gui/base_popup_gui.h"

class SettingGUIZ : public KeltoExtension::GUI::BasePopupGUI {
 public:
  engine::Ref<engine::ui::Button> restartGameButton;

  static void Reflect(engine::Reflector<SettingGUIZ>& r);
  void SetUp() override;
  void Open() override;
  void Close() override;
  void RestartGame();
};
