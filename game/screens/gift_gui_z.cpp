#include "game/screens/gift_gui_z.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "services/ads/ad_manager.h"

void GiftGUIZ::Reflect(engine::Reflector<GiftGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>()
      .Field("avatarImage", &GiftGUIZ::avatarImage)
      .Field("getButton", &GiftGUIZ::getButton)
      .Field("closeButton", &GiftGUIZ::closeButton)
      .Field("noThanksButton", &GiftGUIZ::noThanksButton)
      .Field("buyButton", &GiftGUIZ::buyButton);
}

void GiftGUIZ::SetUp() {
  BasePauseGUI::SetUp();
  if (auto* b = getButton.Get()) Listen(b->onClick, [this] { OnClickGet(); });
  if (auto* b = closeButton.Get()) Listen(b->onClick, [this] { OnClickClose(); });
  if (auto* b = noThanksButton.Get()) Listen(b->onClick, [this] { OnClickClose(); });
  if (BuyButtonZ* buy = buyButton.Get()) buy->OnBuy = [this] { OnBuy(); };
}

void GiftGUIZ::Open() {
  BasePauseGUI::Open();
  engine::Log::Info("Open gift gi");
}

void GiftGUIZ::SetUp(const std::string& offerId, const std::string&, const std::string&, int price,
                     const engine::ui::Sprite* avatar, bool canBuy, std::function<void()> success) {
  id = offerId;
  if (BuyButtonZ* buy = buyButton.Get()) {
    buy->gameObject().SetActive(canBuy);
    buy->SetPrice(price);
  }
  // A record without a picture shows none rather than a blank square.
  if (engine::ui::Image* image = avatarImage.Get()) {
    image->SetSprite(avatar);
    image->SetEnabled(avatar != nullptr);
  }
  OnGet = std::move(success);
}

void GiftGUIZ::OnClickGet() {
  auto* ads = API::Ads::AdManager::Ins();
  if (!ads) return;
  engine::Ref<GiftGUIZ> self = this;
  // A refused or failed advert grants nothing and leaves the offer open.
  ads->ShowRewardedVideo(id, [self](bool success) {
    if (success && self) self->GetReward();
  });
}

void GiftGUIZ::OnBuy() { GetReward(); }

void GiftGUIZ::GetReward() {
  // One-shot: cleared before it runs, so a second grant cannot repeat it.
  std::function<void()> get = std::move(OnGet);
  OnGet = nullptr;
  if (get) get();
  Close();
}

void GiftGUIZ::Close() {
  // Closed without a grant: the offer's action is dropped, never run later.
  OnGet = nullptr;
  BasePauseGUI::Close();
}

void GiftGUIZ::OnClickClose() {
  auto* ads = API::Ads::AdManager::Ins();
  engine::Ref<GiftGUIZ> self = this;
  auto close = [self] {
    if (self) self->Close();
  };
  if (ads)
    ads->ShowFull("close_get_" + id, close);
  else
    close();
}
