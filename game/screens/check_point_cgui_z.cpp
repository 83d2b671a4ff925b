#include "game/screens/check_point_cgui_z.h"

#include <fmt/format.h>

#include "engine/store/store.h"
#include "engine/ui/canvas_group.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/stored_settings_keys_z.h"
#include "kit/game_extensions.h"
#include "services/remote_config/api_remote_data.h"

void CheckPointCGUIZ::Reflect(engine::Reflector<CheckPointCGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>()
      .Field("closeBtn", &CheckPointCGUIZ::closeBtn)
      .Field("moreCoinButton", &CheckPointCGUIZ::moreCoinButton)
      .Field("moreCoinText", &CheckPointCGUIZ::moreCoinText)
      .Field("rewardCoinText", &CheckPointCGUIZ::rewardCoinText);
}

void CheckPointCGUIZ::SetUp() {
  BasePauseGUI::SetUp();
  if (auto* next = closeBtn.Get()) Listen(next->onClick, [this] { Next(); });
}

void CheckPointCGUIZ::Open() {
  BasePauseGUI::Open();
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
  if (DataManagerZ* data = DataManagerZ::Ins()) data->GetCoin(coinReward, 2);
}

void CheckPointCGUIZ::Next() {
  DataManagerZ* data = DataManagerZ::Ins();
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  engine::Ref<CheckPointCGUIZ> self = this;
  auto close = [self] {
    if (self) self->Close();
  };
  if (gm && data)
    gm->ShowInter("next_" + data->CurrentViewName(), close);
  else
    close();
}
