#include "game/screens/check_point_cgui_z.h"

#include <fmt/format.h>

void CheckPointCGUIZ::Reflect(engine::Reflector<CheckPointCGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>()
      .Field("closeBtn", &CheckPointCGUIZ::closeBtn)
      .Field("moreCoinButton", &CheckPointCGUIZ::moreCoinButton)
      .Field("moreCoinText", &CheckPointCGUIZ::moreCoinText)
      .Field("rewardCoinText", &CheckPointCGUIZ::rewardCoinText);
}

void CheckPointCGUIZ::SetUp(int reward) {
  coinReward = reward;
  if (auto* text = rewardCoinText.Get()) text->SetText(fmt::format("+{0}", reward));
}
