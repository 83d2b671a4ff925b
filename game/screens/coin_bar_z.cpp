/*
 * Mirrors the balance held by DataManagerZ: it is read once at start, then the change event
 * repaints the text.
 */
#include "game/screens/coin_bar_z.h"

#include <fmt/format.h>

#include "game/flow/data_manager_z.h"

void CoinBarZ::Reflect(engine::Reflector<CoinBarZ>& r) {
  r.Field("coinText", &CoinBarZ::coinText).Field("getCoinPosition", &CoinBarZ::getCoinPosition);
}

void CoinBarZ::Start() {
  DataManagerZ* data = DataManagerZ::Ins();
  // Paints first, since the listeners only report later changes; without a data manager it shows
  // 0.
  UpdateValue(data ? data->Coin() : 0);
  Listen(DataManagerZ::OnChangeCoin, [this](int coin) { UpdateValue(coin); });
  Listen(DataManagerZ::OnGetCoin, [this](int quantity) { OnGetCoin(quantity); });
}

void CoinBarZ::UpdateValue(int coin) {
  if (engine::ui::Text* text = coinText.Get()) text->SetText(fmt::format("{0}", coin));
}

void CoinBarZ::OnGetCoin(int) {}
