/*
 * Shows the coin balance as a number, set once at start and then kept up by the data manager's
 * change event. A separate gain event only launches the flying coins and leaves the number alone.
 */
#include "game/screens/coin_bar_z.h"

#include <fmt/format.h>

#include "engine/core/transform.h"
#include "game/flow/data_manager_z.h"

void CoinBarZ::Reflect(engine::Reflector<CoinBarZ>& r) {
  r.Field("coinText", &CoinBarZ::coinText)
      .Field("getPoint", &CoinBarZ::getPoint)
      .Field("getCoinPosition", &CoinBarZ::getCoinPosition);
}

void CoinBarZ::Start() {
  DataManagerZ* data = DataManagerZ::Ins();
  // The events report later changes only, so the first value is fetched here; it is 0 without a
  // data manager.
  UpdateValue(data ? data->Coin() : 0);
  Listen(DataManagerZ::OnChangeCoin, [this](int coin) { UpdateValue(coin); });
  Listen(DataManagerZ::OnGetCoin, [this](int quantity) { OnGetCoin(quantity); });
}

void CoinBarZ::UpdateValue(int coin) {
  if (engine::ui::Text* text = coinText.Get()) text->SetText(fmt::format("{0}", coin));
}

void CoinBarZ::OnGetCoin(int quantity) {
  KeltoExtension::GUI::GetPointBar* bar = getPoint.Get();
  engine::Transform* from = getCoinPosition.Get();
  if (bar && from) bar->Get(quantity, from->position());
}
