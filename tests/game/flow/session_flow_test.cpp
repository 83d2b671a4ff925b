// Session operations the screens call, and the screen manager as the game uses it.
#include <gmock/gmock.h>

#include <climits>

#include "game/flow/app_remote_datas_z.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/booster_z.h"
#include "game/flow/data/hat_data_z.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/flow/flow_screens.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/player_z.h"
#include "game/screens/map_gui_z.h"
#include "game/screens/rip_gui_z.h"
#include "game/screens/restart_game_gui_z.h"
#include "game/screens/save_game_gui_z.h"
#include "game/screens/setting_group_z.h"
#include "game/screens/setting_gui_z.h"
#include "game/screens/skin_gui_z.h"
#include "game/screens/start_gui_z.h"
#include "services/ads/ad_manager.h"
#include "tests/game/flow/flow_test_support.h"

namespace flow_test {
namespace {

using KeltoExtension::GUI::GUIController;
using ::testing::ElementsAre;

using SessionFlowTest = FlowTest;

// A spend is refused whole when the balance is too small, never taken in part, and a refusal
// announces nothing.
TEST_F(SessionFlowTest, SpendCoinTakesOnlyWhatThereIs) {
  ASSERT_TRUE(Boot());
  struct Case {
    int balance, spend;
    bool spent;
    int after;
  };
  // 49 against 50 misses by one, and 50 against 50 is just enough. A negative spend adds: INT_MAX
  // - (-5) and 10 - INT_MIN both lie beyond int, so the balance must stop at INT_MAX and not wrap
  // round.
  for (const Case c : {Case{49, 50, false, 49}, Case{50, 50, true, 0}, Case{80, 30, true, 50},
                       Case{INT_MAX, -5, true, INT_MAX}, Case{10, INT_MIN, true, INT_MAX}}) {
    data().SetCoin(c.balance);
    std::vector<int> changes;
    // Subscribed after SetCoin, so the change made by the set-up is not in the list. The
    // subscription belongs to this round and ends with it.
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

// GetCoin adds to the balance, and Coin reads it. INT_MAX - 1 plus 1 lands exactly on the end,
// INT_MAX plus 2 would pass it, and -2 plus INT_MIN would pass the other end; 10 plus -3 shows
// that an ordinary loss still works.
TEST_F(SessionFlowTest, CoinSumsStopAtTheEndsOfTheirRange) {
  ASSERT_TRUE(Boot());
  const struct {
    int balance, gain, after;
  } cases[] = {{INT_MAX, 2, INT_MAX},
               {INT_MAX - 1, 1, INT_MAX},
               {INT_MIN, -5, INT_MIN},
               {10, -3, 7},
               {-2, INT_MIN, INT_MIN}};
  for (const auto& c : cases) {
    data().SetCoin(c.balance);
    data().GetCoin(c.gain, 1);
    EXPECT_EQ(data().Coin(), c.after) << c.balance << " + " << c.gain;
  }
}

TEST_F(SessionFlowTest, ShowInterWaitsForTheCheckpointCount) {
  ASSERT_TRUE(Boot());
  // Set by the test, so the limit does not depend on the remote settings: a count of 1 is below it
  // and a count of 2 reaches it.
  AppRemoteDatasZ::Ins()->LevelShowInter = 2;
  std::vector<std::string> calls;
  engine::Subscription sub = API::Ads::AdManager::OnCallShowAds.Subscribe(
      [&](std::string type, std::string placement, bool) {
        calls.push_back(type + ":" + placement);
      });

  data().SetCheckPointCount(1);
  bool finished = false;
  // Below the limit the callback runs inside the call itself. A caller that continues from the
  // callback therefore goes on without waiting for a frame.
  gameplay().ShowInter("next_w1_room1", [&] { finished = true; });
  EXPECT_TRUE(finished);  // at once, not on a later frame
  Run(0.5);
  EXPECT_TRUE(calls.empty());

  // The second half needs the advert service ready, which takes some frames after the boot.
  ASSERT_TRUE(RunUntil([] { return API::Ads::AdManager::Ins()->IsAdsInited; }, 10));
  data().SetCheckPointCount(2);
  finished = false;
  gameplay().ShowInter("next_w1_room2", [&] { finished = true; });
  // The request is announced within the call; the callback comes later, once the advert is over,
  // and so is waited for.
  EXPECT_THAT(calls, ElementsAre("interstitial:next_w1_room2"));
  // Shown or not, the caller is answered.
  ASSERT_TRUE(RunUntil([&] { return finished; }, 30));
}

// Closing hides a screen and keeps it, so opening it again must give the same object. Pointers to
// a screen held by other tests here rely on that.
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
  // Counts in the world as well, since a second copy that was never entered in instantiatedGUIs
  // would escape the check above.
  engine.world().FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 1u);
}

// The flow opens its screens by name: each name must be its screen's class on the shipped
// content, and the screens the flow hands work to must take it.
TEST_F(SessionFlowTest, EveryScreenTheFlowNamesIsThatClass) {
  ASSERT_TRUE(Boot());
  GUIController& screens = *GUIController::Ins();
  for (std::string_view name :
       {FlowScreens::kPlay, FlowScreens::kCurrency, FlowScreens::kStart, FlowScreens::kMap,
        FlowScreens::kLoadWorld, FlowScreens::kCheckPointReward, FlowScreens::kFlash,
        FlowScreens::kRestartGame, FlowScreens::kRevive, FlowScreens::kRip}) {
    // Adds the screen's name to a failure's message, which would otherwise not tell which round of
    // the loop it came from.
    SCOPED_TRACE(name);
    KeltoExtension::GUI::BaseGUI* gui = screens.GetGUI(name);
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->GuiName(), name);
  }
  // The flow reaches these two screens through base types. A screen of the right name but without
  // that base would pass the loop above and still be of no use to the flow.
  EXPECT_NE(dynamic_cast<RewardPopupZ*>(screens.GetGUI(FlowScreens::kCheckPointReward)), nullptr);
  EXPECT_NE(dynamic_cast<CoverScreenZ*>(screens.GetGUI(FlowScreens::kFlash)), nullptr);
}

TEST_F(SessionFlowTest, MissingScreenTemplateIsLoggedAndAnsweredWithNothing) {
  ASSERT_TRUE(Boot());
  GUIController& screens = *GUIController::Ins();
  // Pointing the path elsewhere makes the template impossible to find. It works with a screen not
  // created yet; one already in instantiatedGUIs would be reused without its template.
  screens.resourcePath = "Missing/";
  EXPECT_EQ(screens.Open<SkinGUIZ>(), nullptr);
  EXPECT_TRUE(engine::Log::Get().Contains("[GuiController] "));
  EXPECT_TRUE(engine::Log::Get().Contains("SkinGUIZ"));
  // A failed opening must not leave an empty entry behind under the screen's name.
  EXPECT_EQ(screens.instantiatedGUIs.count("SkinGUIZ"), 0u);
  // The game goes on.
  Run(0.5);
  EXPECT_TRUE(player().IsActivated);
}

// After a death: the revive offer 2 s later; an accepted advert revives in place, a decline
// (or the count-down running out) leads to the death screen, whose replay restarts the room.
TEST_F(SessionFlowTest, DeathLeadsThroughTheReviveOfferOrTheDeathScreenBackToPlay) {
  ASSERT_TRUE(Boot());
  auto* controller = GUIController::Ins();
  // A screen counts as open when it has been created, its object still exists and it is active; a
  // closed one stays in the map but is inactive.
  const auto isOpen = [controller](const char* name) {
    auto it = controller->instantiatedGUIs.find(name);
    return it != controller->instantiatedGUIs.end() && it->second &&
           it->second->gameObject().activeSelf();
  };
  const auto analyticsCount = [this](const char* name) {
    size_t n = 0;
    for (const auto& e : analytics->events) n += e["event"] == name ? 1 : 0;
    return n;
  };

  // Accepted: revived where the character stands.
  player().Die(true, false);
  // Closed at 1.9 s and open at 2.1 s: the two checks enclose the 2 s delay.
  Run(1.9);
  EXPECT_FALSE(isOpen("ReviveGUIZ"));
  Run(0.2);
  ASSERT_TRUE(isOpen("ReviveGUIZ"));
  // Kept for the later deaths too, as the controller reuses the one instance of the screen.
  auto* revive = controller->GetGUI<ReviveGUIZ>();
  revive->OnClickReviveButton();
  ASSERT_TRUE(RunUntil([this] { return player().IsAlive; }, 10));
  Run(1);
  EXPECT_FALSE(isOpen("ReviveGUIZ"));
  EXPECT_EQ(analyticsCount("revive"), 1u);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  // The revive came with the shield: a death now has to be forced.
  EXPECT_TRUE(player().IsInvincible);
  // The same call as the first death, but now the shield stops it, so no offer appears. The second
  // argument set to true, as below, forces the death through.
  player().Die(true, false);
  Run(2.1);
  EXPECT_FALSE(isOpen("ReviveGUIZ"));

  // Declined: the death screen; its replay goes back to the room's start, alive.
  player().Die(true, true);
  Run(2.1);
  ASSERT_TRUE(isOpen("ReviveGUIZ"));
  revive->OnClickNoThanksButton();
  Run(1);
  ASSERT_TRUE(isOpen("RipGUIZ"));
  controller->GetGUI<RipGUIZ>()->Replay();
  Run(1);
  EXPECT_TRUE(player().IsAlive);
  EXPECT_FALSE(isOpen("RipGUIZ"));
  EXPECT_EQ(analyticsCount("replay"), 1u);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  // Ignored: the count-down runs out on real time, paused as the game is.
  player().Die(true, true);
  // 2.1 s until the offer is open, then its own waiting time, then 0.5 s for the change to the
  // death screen. No button is pressed in between.
  Run(2.1 + revive->timeWait + 0.5);
  EXPECT_FALSE(isOpen("ReviveGUIZ"));
  EXPECT_TRUE(isOpen("RipGUIZ"));
}

TEST_F(SessionFlowTest, SettingsPauseWhileOpenAndKeepTheSliders) {
  ASSERT_TRUE(Boot());
  auto* settings = GUIController::Ins()->Open<SettingGUIZ>();
  ASSERT_NE(settings, nullptr);
  Run(0.5);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  auto* group = settings->gameObject().GetComponentInChildren<SettingGroupZ>();
  ASSERT_NE(group, nullptr);
  // Nothing is stored yet, so this is the default value and not a saved one.
  EXPECT_FLOAT_EQ(group->fovSetting->value(), 0.5f) << "a first launch shows 0.5";
  EXPECT_FLOAT_EQ(group->sensitiveSetting->value(), 0.5f);
  // The sliders' ends come from the content and the limits from code. If they drifted apart, a
  // slider could show a value that the data manager does not keep.
  for (const engine::ui::Slider* s : {group->fovSetting.Get(), group->sensitiveSetting.Get()}) {
    EXPECT_EQ(s->minValue(), DataManagerZ::kSettingMin) << "what the data manager keeps to";
    EXPECT_EQ(s->maxValue(), DataManagerZ::kSettingMax);
  }
  std::vector<float> fovs;
  engine::Subscription sub =
      DataManagerZ::OnChangeFOV.Subscribe([&](float v) { fovs.push_back(v); });
  // Moving the slider must save the value and announce it once, both within the call.
  group->fovSetting->SetValue(0.8f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("fov_seting", 0), 0.8f);
  EXPECT_THAT(fovs, ElementsAre(0.8f));
  // The true makes the search include inactive objects. The group has to be found first, so that
  // the check below proves it is hidden and not simply absent.
  auto* debug = settings->gameObject().GetComponentInChildren<CheatingGroupZ>(true);
  ASSERT_NE(debug, nullptr);
  EXPECT_FALSE(debug->gameObject().activeSelf()) << "no test mode, no debug group";

  settings->Close();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "released at once";
  Run(0.5);
  // Opens the same instance again, so `settings` is still the right pointer for the call below.
  GUIController::Ins()->Open<SettingGUIZ>();
  Run(0.5);
  settings->RestartGame();
  Run(0.5);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "paused again under the restart popup";
}

TEST_F(SessionFlowTest, ChoosingFirstPersonOnTheStartScreenStoresItAndStartsPlay) {
  ASSERT_TRUE(Boot());
  // Taken before the click, because choosing a view loads the world again and the wait must be for
  // that new load.
  const size_t loads = engine::Log::Get().Count("loaded world");
  auto* start = GUIController::Ins()->Open<StartGUIZ>();
  ASSERT_NE(start, nullptr);
  start->ClickFPS();
  // The defaults are the opposite of what is expected, 1 where 0 should be stored and 0 where 1
  // should be, so a key that was never written fails.
  EXPECT_EQ(engine::Prefs::GetInt("is_tps", 1), 0);
  EXPECT_EQ(engine::Prefs::GetInt("is_selected_view", 0), 1);
  ASSERT_TRUE(RunUntilLoaded(loads + 1));
  bool logged = false;
  for (const auto& e : analytics->events)
    logged |= e["event"] == "first_select_view" && e["params"]["view"] == "fps";
  EXPECT_TRUE(logged);
  EXPECT_FALSE(start->gameObject().activeSelf());
}

// A shop list's wear reaches the listeners of that list's kind only.
TEST_F(SessionFlowTest, WearingASkinDressesThePlayerAndAHatLeavesTheSkin) {
  ASSERT_TRUE(Boot());
  CharacterGraphicZ* graphic = player().graphic.Get();
  ASSERT_NE(graphic, nullptr);
  ListShopDataZ& skins = *data().ShopSkins;
  // Wearing the skin already worn would prove nothing, so the loop looks for a different one; with
  // several it takes the last in the list.
  SkinDataZ* other = nullptr;
  for (ShopDataZ* d : skins.Datas)
    if (d && d != graphic->skin()) other = dynamic_cast<SkinDataZ*>(d);
  ASSERT_NE(other, nullptr);
  std::vector<HatDataZ*> hats;
  engine::Subscription hatSub =
      DataManagerZ::OnChangeUsingHat.Subscribe([&](HatDataZ* h) { hats.push_back(h); });

  skins.Use(other);
  EXPECT_EQ(graphic->skin(), other);
  // Skins and hats are changed through the same list type, so this shows that the skin's change
  // did not reach the hat listeners. The second half checks the opposite direction.
  EXPECT_TRUE(hats.empty());

  ListShopDataZ& hatList = *data().Hats;
  ASSERT_FALSE(hatList.Datas.empty());
  hatList.Use(hatList.Datas.front());
  EXPECT_EQ(graphic->skin(), other);
  EXPECT_THAT(hats, ElementsAre(hatList.Datas.front()));
}

TEST_F(SessionFlowTest, UseVehicleEquipsThePlayerAndLogsIt) {
  ASSERT_TRUE(Boot());
  // A vehicle made by the test, so the ID in the expected event does not depend on the shop's
  // content.
  VehicleDataZ boots;
  boots.ID = "boots";
  boots.TimeUse = 10;
  gameplay().UseVehicle(&boots, "shop");
  EXPECT_EQ(player().graphic.Get()->CurrentVehicle, &boots);
  Run(0.2);
  bool logged = false;
  // The parameters are compared as one dumped string, so a changed order fails just as a changed
  // value does.
  for (const auto& e : analytics->events)
    logged |= e["event"] == "use_vehicle" &&
              e["params"].dump() ==
                  R"({"id":"boots","placement":"shop","room":"w1_room1","view":"tps"})";
  EXPECT_TRUE(logged);
}

// A booster lasts its time of game time: a paused game holds it.
TEST_F(SessionFlowTest, ABoosterLastsItsTimeOfGameTime) {
  ASSERT_TRUE(Boot());
  ShieldBoosterZ shield;
  shield.ID = "test_shield";
  // The steps below, counted in game time: 3 s while paused add nothing, 1.5 s leave half a
  // second, and 0.6 s more make 2.1 s, just past the end.
  shield.TimeUse = 2;
  BoosterManagerZ& boosters = *BoosterManagerZ::Ins();
  boosters.UseBooster(&shield, "test");
  EXPECT_TRUE(boosters.IsBoosting(shield));
  EXPECT_TRUE(player().IsInvincible);
  engine::Time::SetTimeScale(0);
  Run(3);
  EXPECT_TRUE(boosters.IsBoosting(shield)) << "paused";
  engine::Time::SetTimeScale(1);
  Run(1.5);
  EXPECT_TRUE(boosters.IsBoosting(shield));
  Run(0.6);
  EXPECT_FALSE(boosters.IsBoosting(shield));
  // The shield's effect on the player must end together with the booster, not only its entry in
  // the manager.
  EXPECT_FALSE(player().IsInvincible);
}

// The events a popup's action sends, as `name {params}` lines.
struct PopupCase {
  const char* name;
  void (*act)();  // none: the boot of a first session of the day
  std::vector<std::string> lines;  // among the lines sent after the action
  const char* placedIn = nullptr;  // the room the player is then put in
};
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

// These helpers open the popup directly, without the death or the menu that would lead to it, so a
// case depends on the popup's own action alone.
void AcceptRevive() { GUIController::Ins()->Open<ReviveGUIZ>()->OnClickReviveButton(); }
void AcceptSkip() { GUIController::Ins()->Open<SkipGUIZ>()->OnClickReviveButton(); }
void Replay() { GUIController::Ins()->Open<RipGUIZ>()->Replay(); }
void RestartGame() { GUIController::Ins()->Open<RestartGameGUIZ>()->RestartGame(); }

class PopupAnalyticsTest : public FlowTest, public ::testing::WithParamInterface<PopupCase> {};

// Names, placements and the parameters' order are what the analytics dashboards read.
TEST_P(PopupAnalyticsTest, EachActionSendsItsEvents) {
  ASSERT_TRUE(Boot());
  if (GetParam().act) {
    // The advert must be ready beforehand; the expected lines have has_ads as "True".
    ASSERT_TRUE(RunUntil([] { return API::Ads::AdManager::Ins()->IsRewardedReady(); }, 10));
    Run(0.5);
    // Drops what the boot sent and logged, so a match can come only from the action. The login
    // case skips this whole block because its event is sent by the boot itself.
    analytics->events.clear();
    engine::Log::Get().Clear();
    GetParam().act();
  }
  // Leaves time for an advert to finish and for the events and the move to another room that
  // follow it.
  Run(3);
  std::vector<std::string> lines;
  for (const auto& e : analytics->events)
    lines.push_back(e["event"].get<std::string>() + " " + e["params"].dump());
  EXPECT_THAT(lines, ::testing::IsSupersetOf(GetParam().lines));
  if (GetParam().placedIn) {
    EXPECT_TRUE(engine::Log::Get().Contains(std::string("Player at room ") + GetParam().placedIn));
  }
}

// All cases start in w1_room1, where a new player begins. Skipping must therefore end in w1_room2,
// while a replay is placed in w1_room1 again. An event without parameters dumps as {}, as in the
// restart case.
INSTANTIATE_TEST_SUITE_P(
    Popups, PopupAnalyticsTest,
    ::testing::Values(
        PopupCase{"revive",
                  AcceptRevive,
                  {R"(show_rewarded_ads {"has_ads":"True","placement":"revive_w1_room1"})",
                   R"(revive {"room_id":"w1_room1","view":"tps"})"}},
        PopupCase{"skip",
                  AcceptSkip,
                  {R"(show_rewarded_ads {"has_ads":"True","placement":"skip_level_w1_room1"})"},
                  "w1_room2"},
        PopupCase{"replay", Replay, {R"(replay {"room_id":"w1_room1","view":"tps"})"}, "w1_room1"},
        PopupCase{"restart", RestartGame, {"restart_game {}"}},
        PopupCase{"login", nullptr, {R"(player_login {"day_login":"1"})"}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace flow_test
