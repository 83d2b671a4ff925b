#pragma once
// The checkpoint reward popup. The doubled reward for an advert comes with the screens.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gui/base_pause_gui.h"

class CheckPointCGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  engine::Ref<engine::ui::Button> closeBtn, moreCoinButton;
  engine::Ref<engine::ui::Text> moreCoinText, rewardCoinText;
  int coinReward = 0;

  static void Reflect(engine::Reflector<CheckPointCGUIZ>& r);
  using BasePauseGUI::SetUp;
  // Called right after Open.
  void SetUp(int reward);
};
