// The skin-progress checkpoint popup, the end-of-game screen and the joystick hand, on the
// shipped templates; buttons are tapped through the UI's event system.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/player/input/control_position_joy_stick.h"
#include "game/screens/check_point_gui_z.h"
#include "game/screens/complete_game_gui_z.h"
#include "game/screens/moving_tutorial_z.h"
#include "kit/player_datas.h"
#include "services/ads/ad_manager.h"
#include "tests/game/screens/screen_test_support.h"

namespace screens_test {
namespace {

using KeltoExtension::GUI::GUIController;

// Opens the popups through the GUI controller on a booted game and compares texts, groups and
// images with the skin data and the save behind them. Tests put the data in its starting state
// first, since opening a popup is what reads or advances it, then let time run and tap the
// buttons. The hand tutorial is the exception: it is built from bare objects, needs no boot and is
// driven by the stick's event.
class PopupScreensTest : public ScreenTest {
 protected:
  // Needs a skin that is still locked, as the result is dereferenced. The answer moves on once
  // that skin is unlocked, so a test that needs the same skin later keeps the reference.
  SkinDataZ& FirstLockedSkin() {
    return *dynamic_cast<SkinDataZ*>(flow_test::data().ShopSkins->LockedSkin());
  }
};

TEST_F(PopupScreensTest, CheckpointPopupMovesTheNextSkinOneStep) {
  struct Case {
    int progress;  // of 4
    const char* before;
    const char* after;
    bool canGet;
  };
  ASSERT_TRUE(Boot());
  KeltoExtension::PlayerDatas::SetIsRatedApp(true);  // no rating prompt over the popup
  // All three cases run in one session. The one that starts at 3 of 4 comes last because it
  // unlocks its skin; a round after it would be handed a different one.
  for (const Case c :
       {Case{0, "0%", "25%", false}, Case{1, "25%", "50%", false}, Case{3, "75%", "100%", true}}) {
    SCOPED_TRACE(c.progress);
    SkinDataZ& skin = FirstLockedSkin();
    ASSERT_EQ(skin.TotalUnlockProgress, 4);
    // Set before the popup opens, because opening adds the step: 0 of 4 becomes 1 of 4.
    skin.SetUnlockProgress(c.progress);
    const int opened = CheckPointGUIZ::OpenCount();
    auto* gui = GUIController::Ins()->Open<CheckPointGUIZ>();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(CheckPointGUIZ::OpenCount(), opened + 1);
    EXPECT_EQ(engine::Prefs::GetInt("clear_stage_open_count", 0), opened + 1);
    EXPECT_EQ(gui->nextSkin, &skin);
    EXPECT_EQ(gui->skinProgressText->text(), c.before);
    EXPECT_EQ(gui->coinText->text(), "+100");
    EXPECT_TRUE(gui->skinGroup->activeSelf());
    EXPECT_FALSE(gui->noSkinGroup->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "a pausing popup";
    Run(0.75);  // the half-second count runs on real time
    EXPECT_EQ(gui->skinProgressText->text(), c.after);
    // The bar ends on the new share: from progress 1 it is (1 + 1) / 4 = 0.5, matching the "50%"
    // text.
    EXPECT_FLOAT_EQ(gui->skinProgressImage->fillAmount(), (c.progress + 1) / 4.f);
    EXPECT_EQ(gui->getSkinButton->gameObject().activeSelf(), c.canGet);
    // Only the fourth step unlocks: 3 + 1 reaches the total of 4, while 1 and 2 leave the skin
    // locked and the get button hidden.
    EXPECT_EQ(skin.IsUnlocked(), c.canGet);
    EXPECT_EQ(skin.UnlockProgress(), c.progress + 1);
    Tap(*gui->nextButton);
    // The round must end with the popup closed and time running again, or the next round's check
    // for the pause would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return !gui->gameObject().activeSelf(); }, 10));
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

TEST_F(PopupScreensTest, CheckpointPopupGivesTheUnlockedSkinForAnAdvert) {
  ASSERT_TRUE(Boot());
  // The get button pays with a rewarded advert, so one has to be loaded before the tap.
  ASSERT_TRUE(RunUntil([] { return API::Ads::AdManager::Ins()->IsRewardedReady(); }, 10));
  SkinDataZ& skin = FirstLockedSkin();
  // One step short of the total, so that the opening itself completes the skin and brings up the
  // get button.
  skin.SetUnlockProgress(skin.TotalUnlockProgress - 1);
  auto* gui = GUIController::Ins()->Open<CheckPointGUIZ>();
  Run(0.75);
  ASSERT_TRUE(gui->getSkinButton->gameObject().activeInHierarchy());
  Tap(*gui->getSkinButton);
  // The popup closes only some time after the tap, so ownership is checked once it has gone.
  ASSERT_TRUE(RunUntil([&] { return !gui->gameObject().activeSelf(); }, 10));
  EXPECT_TRUE(skin.IsOwned());
}

TEST_F(PopupScreensTest, CheckpointPopupWithEverySkinUnlockedHidesTheSkinPart) {
  ASSERT_TRUE(Boot());
  // With no locked skin left the popup has no next skin. FirstLockedSkin must not be called from
  // here on.
  for (ShopDataZ* s : flow_test::data().ShopSkins->Datas) s->Unlock();
  auto* gui = GUIController::Ins()->Open<CheckPointGUIZ>();
  EXPECT_EQ(gui->nextSkin, nullptr);
  EXPECT_FALSE(gui->skinGroup->activeSelf());
  EXPECT_TRUE(gui->noSkinGroup->activeSelf());
  EXPECT_FALSE(gui->getSkinButton->gameObject().activeSelf());
}

TEST_F(PopupScreensTest, EndScreenShowsThePlayTimeAndRestarts) {
  ASSERT_TRUE(Boot());
  // Minutes are not folded into hours: 125 s is 2 * 60 + 5, shown as 02:05, and 6000 s is 100:00.
  for (auto [seconds, shown] :
       {std::pair{59, "00:59"}, std::pair{125, "02:05"}, std::pair{6000, "100:00"}}) {
    engine::Prefs::SetInt("play_time", seconds);
    auto* gui = GUIController::Ins()->Open<CompleteGameGUIZ>();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->timeText->text(), std::string("Total Time: ") + shown);
    GUIController::Ins()->Close<CompleteGameGUIZ>();
    Run(0.5);
  }
  // A marker balance: if it is gone after the restart button, the save was reset.
  engine::Prefs::SetInt("coin", 77);
  auto* gui = GUIController::Ins()->Open<CompleteGameGUIZ>();
  Run(0.5);
  Tap(*gui->restartButton);
  Run(1);
  EXPECT_NE(engine::Prefs::GetInt("coin", 0), 77) << "the save was started over";
  EXPECT_FALSE(gui->gameObject().activeSelf());
}

TEST_F(PopupScreensTest, HandTutorialLoopsAlongItsPathUntilTheStickMoves) {
  auto* root = engine::GameObject::Create("Tutorial");
  auto* hand = engine::GameObject::Create("Hand", &root->transform());
  auto* a = engine::GameObject::Create("A", &root->transform());
  auto* b = engine::GameObject::Create("B", &root->transform());
  a->transform().SetLocalPosition({0, 0, 0});
  b->transform().SetLocalPosition({100, 0, 0});
  auto* tutorial = root->AddComponent<MovingTutorialZ>();
  tutorial->hand = &hand->transform();
  tutorial->paths = {&a->transform(), &b->transform()};
  // One pass over the 100 units takes a second, so half a second puts the hand near 50. The bounds
  // of 25 and 75 leave room for easing and frame steps.
  tutorial->time_ = 1;
  Run(0.5);
  const float x = hand->transform().localPosition().x;
  EXPECT_GT(x, 25.f);
  EXPECT_LT(x, 75.f);
  // One whole loop later the hand must be back at the same place, which also shows that it did not
  // stop at the end.
  Run(1);
  EXPECT_NEAR(hand->transform().localPosition().x, x, 5.f) << "round again";
  // Tiny stick noise, 0.005 on each axis, keeps the hand; a push of 0.02 on one axis hides it.
  ControlPositionJoyStick::OnChangeMoveInput({0.005f, -0.005f});
  EXPECT_TRUE(root->activeSelf());
  ControlPositionJoyStick::OnChangeMoveInput({0, 0.02f});
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace screens_test
