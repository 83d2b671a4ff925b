#pragma once
// The end-of-game screen: the total play time and a button that starts the game over.
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gui/base_pause_gui.h"

class CompleteGameGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  engine::Ref<engine::ui::Button> restartButton;
  engine::Ref<engine::ui::Text> timeText;

  // 125 seconds read "02:05".
  static std::string FormatTime(int seconds);

  static void Reflect(engine::Reflector<CompleteGameGUIZ>& r);
  void Start() override;
  void Open() override;
  void Restart();
};
