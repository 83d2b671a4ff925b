/*
 * Keeps the price label's colour in step with the coin balance, and on a click spends the price
 * through DataManagerZ before it runs OnBuy.
 */
#include "game/screens/buy_button_z.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "game/flow/data_manager_z.h"

void BuyButtonZ::Reflect(engine::Reflector<BuyButtonZ>& r) {
  r.Field("priceText", &BuyButtonZ::priceText).Field("price", &BuyButtonZ::price);
}

namespace {
// Reads 0 without a data manager, so a price above 0 then shows red.
int Balance() {
  DataManagerZ* data = DataManagerZ::Ins();
  return data ? data->Coin() : 0;
}
}  // namespace

void BuyButtonZ::Start() {
  OnCoinChange(Balance());
  Listen(DataManagerZ::OnChangeCoin, [this](int coin) { OnCoinChange(coin); });
  if (auto* b = GetComponent<engine::ui::Button>()) Listen(b->onClick, [this] { OnClick(); });
}

void BuyButtonZ::SetPrice(int newPrice) {
  price = newPrice;
  if (engine::ui::Text* text = priceText.Get()) text->SetText(fmt::format("{0}", price));
  // A new price can change the colour even though the balance has not moved.
  OnCoinChange(Balance());
}

void BuyButtonZ::OnCoinChange(int value) {
  if (engine::ui::Text* text = priceText.Get())
    text->SetColor(value >= price ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
}

void BuyButtonZ::OnClick() {
  DataManagerZ* data = DataManagerZ::Ins();
  if (data && data->SpendCoin(price) && OnBuy) OnBuy();
}
