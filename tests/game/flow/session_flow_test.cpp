// Session operations the screens call, and the screen manager as the game uses it.
#include <gmock/gmock.h>

#include "game/flow/app_remote_datas_z.h"
#include "game/screens/map_gui_z.h"
#include "game/screens/skin_gui_z.h"
#include "services/ads/ad_manager.h"
#include "tests/game/flow/flow_test_support.h"

namespace flow_test {
namespace {

using KeltoExtension::GUI::GUIController;
using ::testing::ElementsAre;

using SessionFlowTest = FlowTest;

TEST_F(SessionFlowTest, SpendCoinTakesOnlyWhatThereIs) {
  ASSERT_TRUE(Boot());
  struct Case {
    int balance, spend;
    bool spent;
    int after;
  };
  for (const Case c : {Case{49, 50, false, 49}, Case{50, 50, true, 0}, Case{80, 30, true, 50}}) {
    data().SetCoin(c.balance);
    std::vector<int> changes;
    engine::Subscription sub =
        DataManagerZ::OnChangeCoin.Subscribe([&](int v) { changes.push_back(v); });
    EXPECT_EQ(data().SpendCoin(c.spend), c.spent) << c.balance << " - " << c.spend;
    EXPECT_EQ(data().Coin(), c.after);
    if (c.spent)
      EXPECT_THAT(changes, ElementsAre(c.after));
    else
      EXPECT_TRUE(changes.empty());
  }
}

TEST_F(SessionFlowTest, ShowInterWaitsForTheCheckpointCount) {
  ASSERT_TRUE(Boot());
  AppRemoteDatasZ::Ins()->LevelShowInter = 2;
  std::vector<std::string> calls;
  engine::Subscription sub = API::Ads::AdManager::OnCallShowAds.Subscribe(
      [&](std::string type, std::string placement, bool) {
        calls.push_back(type + ":" + placement);
      });

  data().SetCheckPointCount(1);
  bool finished = false;
  gameplay().ShowInter("next_w1_room1", [&] { finished = true; });
  EXPECT_TRUE(finished);  // at once, not on a later frame
  Run(0.5);
  EXPECT_TRUE(calls.empty());

  ASSERT_TRUE(RunUntil([] { return API::Ads::AdManager::Ins()->IsAdsInited; }, 10));
  data().SetCheckPointCount(2);
  finished = false;
  gameplay().ShowInter("next_w1_room2", [&] { finished = true; });
  EXPECT_THAT(calls, ElementsAre("interstitial:next_w1_room2"));
  // Shown or not, the caller is answered.
  ASSERT_TRUE(RunUntil([&] { return finished; }, 30));
}

TEST_F(SessionFlowTest, ScreensAreCreatedOncePerClass) {
  ASSERT_TRUE(Boot());
  GUIController& screens = *GUIController::Ins();
  MapGUIZ* first = screens.Open<MapGUIZ>();
  ASSERT_NE(first, nullptr);
  const size_t created = screens.instantiatedGUIs.size();
  screens.Close<MapGUIZ>();
  Run(0.5);
  EXPECT_EQ(screens.Open<MapGUIZ>(), first);
  EXPECT_EQ(screens.instantiatedGUIs.size(), created);
  std::vector<MapGUIZ*> all;
  engine.world().FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(SessionFlowTest, MissingScreenTemplateIsLoggedAndAnsweredWithNothing) {
  ASSERT_TRUE(Boot());
  GUIController& screens = *GUIController::Ins();
  screens.resourcePath = "Missing/";
  EXPECT_EQ(screens.Open<SkinGUIZ>(), nullptr);
  EXPECT_TRUE(engine::Log::Get().Contains("[GuiController] "));
  EXPECT_TRUE(engine::Log::Get().Contains("SkinGUIZ"));
  EXPECT_EQ(screens.instantiatedGUIs.count("SkinGUIZ"), 0u);
  // The game goes on.
  Run(0.5);
  EXPECT_TRUE(player().IsActivated);
}

}  // namespace
}  // namespace flow_test
