#pragma once
// The checkpoint reward popup: pays its coins once fully shown. The multiplied reward for an
// advert comes with the bonus pointer.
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
  void SetUp() override;
  void Open() override;
  // Called right after Open.
  void SetUp(int reward);
  void OnOpened() override;
  void Next();
};
