#pragma once
// Asks before the whole game restarts from the first room.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "gui/base_pause_gui.h"

class RestartGameGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  engine::Ref<engine::ui::Button> restartGameButton;

  static void Reflect(engine::Reflector<RestartGameGUIZ>& r);
  void SetUp() override;
  void RestartGame();
};
