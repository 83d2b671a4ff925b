/*
 * Runs a popup with two payments. Open starts the pointer, SetUp(reward) stores the amount, and
 * OnOpened pays it. Update keeps the offer's label in step with the pointer. A click stops the
 * pointer, and a successful advert pays the reward times the chosen multiplier on top of the first
 * payment, then closes the popup.
 */
#include "game/screens/check_point_cgui_z.h"

#include <fmt/format.h>

#include "engine/store/store.h"
#include "engine/ui/canvas_group.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/screens/close_after_inter.h"
#include "game/flow/stored_settings_keys_z.h"
#include "kit/game_extensions.h"
#include "services/ads/ad_manager.h"
#include "services/remote_config/api_remote_data.h"

void CheckPointCGUIZ::Reflect(engine::Reflector<CheckPointCGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>()
      .Field("closeBtn", &CheckPointCGUIZ::closeBtn)
      .Field("moreCoinButton", &CheckPointCGUIZ::moreCoinButton)
      .Field("pointer", &CheckPointCGUIZ::pointer)
      .Field("moreCoinText", &CheckPointCGUIZ::moreCoinText)
      .Field("rewardCoinText", &CheckPointCGUIZ::rewardCoinText);
}

void CheckPointCGUIZ::SetUp() {
  BasePauseGUI::SetUp();
  if (auto* next = closeBtn.Get()) Listen(next->onClick, [this] { Next(); });
  if (auto* more = moreCoinButton.Get()) Listen(more->onClick, [this] { OnClickMoreCoin(); });
}

void CheckPointCGUIZ::Update() {
  // Uses the same fallback of 2 as the payout, so the label and the payment agree: a reward of 100
  // at multiplier 3 reads 300.
  const int multiplier = pointer ? pointer->GetMultiplier() : 2;
  const int more = coinReward * multiplier;
  // Written only when it changes: the label is formatted, which allocates.
  if (more == shownMoreCoin_) return;
  shownMoreCoin_ = more;
  if (auto* text = moreCoinText.Get()) text->SetText(fmt::format("{0}", more));
}

void CheckPointCGUIZ::OnClickMoreCoin() {
  // Stopped before the advert, so the multiplier read again in the callback is still the one under
  // the pointer at the click.
  if (BonusPointerZ* p = pointer.Get()) p->StopAnim();
  auto* ads = API::Ads::AdManager::Ins();
  if (!ads) return;
  // The callback may run after the popup is gone, so it holds a Ref it can test instead of a bare
  // this.
  engine::Ref<CheckPointCGUIZ> self = this;
  // A refused advert leaves the popup open with the pointer stopped.
  ads->ShowRewardedVideo("more_coin_Checkpoint", [self](bool success) {
    if (!success || !self) return;
    // Blocks further clicks while the popup closes; SetUp(reward) turns them on again for the next
    // opening.
    if (auto* group = self->GetComponent<engine::ui::CanvasGroup>()) group->interactable = false;
    const int multiplier = self->pointer ? self->pointer->GetMultiplier() : 2;
    if (DataManagerZ* data = DataManagerZ::Ins()) data->GetCoin(self->coinReward * multiplier, 7);
    self->Close();
  });
}

void CheckPointCGUIZ::Open() {
  BasePauseGUI::Open();
  if (BonusPointerZ* p = pointer.Get()) p->StartAnim();
  const auto* remote = API::RemoteConfig::ApiRemoteData::Ins();
  if (engine::Prefs::GetInt(StoredSettingsKeysZ::CHECK_POINT_COUNT, 0) > 1 && remote &&
      remote->UseRate)
    KeltoExtension::GameExtensions::RateApp();
}

void CheckPointCGUIZ::SetUp(int reward) {
  coinReward = reward;
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->interactable = true;
  if (auto* text = rewardCoinText.Get()) text->SetText(fmt::format("+{0}", reward));
}

void CheckPointCGUIZ::OnOpened() {
  BasePauseGUI::OnOpened();
  // Paid here and not in Open, because SetUp(reward) delivers the amount only after Open has
  // returned.
  if (DataManagerZ* data = DataManagerZ::Ins()) data->GetCoin(coinReward, 2);
}

void CheckPointCGUIZ::Next() { CloseAfterNextInter(*this); }
