#pragma once
// A booster, vehicle or skin offer: the get button watches a rewarded advert for it, the close
// and decline buttons leave it (through an interstitial when one may show).
#include <functional>
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow/flow_screens.h"
#include "game/screens/buy_button_z.h"
#include "gui/base_pause_gui.h"

class GiftGUIZ : public KeltoExtension::GUI::BasePauseGUI, public GiftScreenZ {
 public:
  engine::Ref<engine::ui::Image> avatarImage;
  engine::Ref<engine::ui::Button> getButton, closeButton, noThanksButton;
  // The coin-buy button; every offer of the game hides it.
  engine::Ref<BuyButtonZ> buyButton;
  std::string id;
  std::function<void()> OnGet;

  static void Reflect(engine::Reflector<GiftGUIZ>& r);

  using BasePauseGUI::SetUp;
  void SetUp() override;
  void Open() override;
  void Close() override;
  void SetUp(const std::string& id, const std::string& name, const std::string& description,
             int price, const engine::ui::Sprite* avatar, bool canBuy,
             std::function<void()> success) override;
  void OnClickClose();
  void OnClickGet();
  void OnBuy();
  void GetReward();
};
