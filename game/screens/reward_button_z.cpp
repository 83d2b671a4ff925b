/*
 * Offers one item in three ways and reports success through OnGetSucess, whose listeners hand over
 * the item. SetPrice and coin events both lead to OnChangeCoin, which sets canBuy and picks the
 * group to show; OnClick then follows canBuy. An ID must be set before any click works, even a
 * free one.
 */
#include "game/screens/reward_button_z.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/flow/data_manager_z.h"
#include "services/ads/ad_manager.h"

void RewardButtonZ::Reflect(engine::Reflector<RewardButtonZ>& r) {
  r.Field("price", &RewardButtonZ::price)
      .Field("adsGroup", &RewardButtonZ::adsGroup)
      .Field("buyGroup", &RewardButtonZ::buyGroup)
      .Field("freeGroup", &RewardButtonZ::freeGroup)
      .Field("priceText", &RewardButtonZ::priceText)
      .Field("ID", &RewardButtonZ::id_);
}

void RewardButtonZ::Awake() {
  button = GetComponent<engine::ui::Button>();
  if (engine::ui::Button* b = button.Get()) Listen(b->onClick, [this] { OnClick(); });
}

void RewardButtonZ::Start() {
  DataManagerZ* data = DataManagerZ::Ins();
  OnChangeCoin(data ? data->Coin() : 0);
  Listen(DataManagerZ::OnChangeCoin, [this](int coin) { OnChangeCoin(coin); });
}

bool RewardButtonZ::Interactable() const {
  const engine::ui::Button* b = button.Get();
  return b && b->interactable;
}

void RewardButtonZ::SetInteractable(bool on) {
  if (engine::ui::Button* b = button.Get()) b->interactable = on;
}

void RewardButtonZ::SetPrice(int newPrice) {
  price = newPrice;
  if (engine::ui::Text* text = priceText.Get()) text->SetText(fmt::format("{0}", price));
  DataManagerZ* data = DataManagerZ::Ins();
  // canBuy depends on the price as well as the balance, so a new price needs the same refresh as a
  // coin change.
  OnChangeCoin(data ? data->Coin() : 0);
}

void RewardButtonZ::OnChangeCoin(int coin) {
  // At price 100, a balance of 100 shows the buy group and 99 the advert group.
  canBuy = coin >= price;
  if (engine::GameObject* g = freeGroup.Get()) g->SetActive(price == 0);
  if (engine::GameObject* g = buyGroup.Get()) g->SetActive(price > 0 && canBuy);
  if (engine::GameObject* g = adsGroup.Get()) g->SetActive(price > 0 && !canBuy);
}

void RewardButtonZ::OnClick() {
  if (id_.empty()) {
    engine::Log::Error("ID is Empty. Cant use this button.");
    return;
  }
  // Free items pass here too: price 0 is covered by a balance of 0, and 0 coins are spent.
  if (canBuy) {
    if (DataManagerZ* data = DataManagerZ::Ins()) data->SpendCoin(price);
    OnGetSucess();
    return;
  }
  auto* ads = API::Ads::AdManager::Ins();
  if (!ads) return;
  // The advert may end after this button is destroyed, so the callback holds a checked reference
  // instead of the bare pointer.
  engine::Ref<RewardButtonZ> self = this;
  ads->ShowRewardedVideo(id_, [self](bool success) {
    if (success && self) self->OnGetSucess();
  });
}
