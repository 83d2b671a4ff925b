// Frames with a booster counting down and a world follower on the player, or with the shop open,
// must not touch the heap. Its own binary: it links the counting operator new.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "game/bots/parkour_bot_manager.h"
#include "game/flow/booster_manager_z.h"
#include "game/screens/booster_button_z.h"
#include "game/screens/play_gui_z.h"
#include "game/screens/skin_gui_z.h"
#include "gui/widgets/transform_follower.h"
#include "tests/game/flow/flow_test_support.h"
#include "tests/support/allocation_counter.h"

namespace widgets_test {
namespace {

using KeltoExtension::GUI::TransformFollowerManager;
using KeltoExtension::GUI::TransformFollowerUI;

class WidgetFrameTest : public flow_test::FlowTest {};

TEST_F(WidgetFrameTest, ACountdownAndAFollowerAllocateNothingPerFrame) {
  ASSERT_TRUE(Boot());
  Run(10);
  // Without rivals, whose arrivals and room switches build views and tiles (their running
  // frames are checked in rival_alloc_tests).
  NPBot::ParkourBotManager::Ins()->IsOn = false;
  NPBot::ParkourBotManager::Ins()->ClearBots();
  auto* play = KeltoExtension::GUI::GUIController::Ins()->GetGUI<PlayGUIZ>();
  ASSERT_NE(play, nullptr);
  auto* button = play->gameObject().GetComponentInChildren<BoosterButtonZ>();
  ASSERT_NE(button, nullptr);
  TransformFollowerManager* manager = TransformFollowerManager::Ins();
  ASSERT_NE(manager, nullptr);
  engine::GameObject* go =
      engine::GameObject::Create("Name", &manager->worldFollowerParent->transform());
  go->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({120, 30});
  auto* follower = go->AddComponent<TransformFollowerUI>();
  follower->SetFollowTarget(&flow_test::player().transform()).SetParent(manager->worldFollowerParent.Get());

  button->rewardButton->OnClick();
  ASSERT_TRUE(BoosterManagerZ::Ins()->IsBoosting(*button->booster));
  Run(1);
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  Frames(240);  // four of the count-down's seconds
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0) << "operator new in 240 frames";
  EXPECT_TRUE(BoosterManagerZ::Ins()->IsBoosting(*button->booster));
}

// The shop open, with the halos of two affordable prices looping on real time.
TEST_F(WidgetFrameTest, AnOpenShopAllocatesNothingPerFrame) {
  engine::Prefs::SetInt("coin", 100);
  ASSERT_TRUE(Boot());
  Run(2);
  auto* shop = KeltoExtension::GUI::GUIController::Ins()->Open<SkinGUIZ>();
  ASSERT_NE(shop, nullptr);
  Run(1);
  ASSERT_EQ(engine::Time::timeScale(), 0) << "paused behind the shop";
  const long before = parkour::testing::AllocationCount();
  Frames(120);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0) << "operator new in 120 frames";
}

}  // namespace
}  // namespace widgets_test
