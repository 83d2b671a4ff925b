#pragma once
// The checkpoint reward popup: pays its coins once fully shown, and offers them again,
// multiplied by a swinging pointer, for a rewarded advert.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/flow_screens.h"
#include "game/screens/bonus_pointer_z.h"
#include "gui/base_pause_gui.h"

class CheckPointCGUIZ : public KeltoExtension::GUI::BasePauseGUI, public RewardPopupZ {
 public:
  engine::Ref<engine::ui::Button> closeBtn, moreCoinButton;
  engine::Ref<BonusPointerZ> pointer;
  engine::Ref<engine::ui::Text> moreCoinText, rewardCoinText;
  int coinReward = 0;

  static void Reflect(engine::Reflector<CheckPointCGUIZ>& r);
  void SetUp() override;
  void Open() override;
  // Called right after Open.
  void SetUp(int reward) override;
  void Update() override;
  void OnOpened() override;
  void Next();
  void OnClickMoreCoin();

 private:
  int shownMoreCoin_ = -1;
};
