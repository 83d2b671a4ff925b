/*
 * Checks the small saved marks of obstacles, bosses and interactable objects, and the view
 * parameter sent with analytics. An obstacle lists the items it needs and keeps one stored mark
 * for each item fed to it; what is still needed and how many were consumed follow from those
 * marks. The other records keep a single flag under a key built from their ID, and all of them
 * read as unset until something is stored.
 */
#include <gmock/gmock.h>

#include "flow_data_test_support.h"
#include "game/flow/data/boss_data_z.h"
#include "game/flow/data/interact_data_z.h"
#include "game/flow/data/obstacle_data_z.h"
#include "game/flow/data/view_param.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace flow_data_test {
namespace {

class ObstacleDataTest : public FlowDataTest {
 protected:
  ObstacleDataTest() {
    troll.ID = "troll";
    apple.InfinityQuantity = false;
    troll.Datas = {&apple, &fish};
  }
  ItemDataZ& apple = Make<ItemDataZ>("apple");
  ItemDataZ& fish = Make<ItemDataZ>("fish");
  ObstacleDataZ troll;
};

TEST_F(ObstacleDataTest, MarksTrackWhatIsStillNeeded) {
  EXPECT_TRUE(troll.HasNeededItem());
  EXPECT_THAT(troll.NeededItems(), ElementsAre(&apple, &fish));
  EXPECT_EQ(troll.ConsumedCount(), 0);

  // The form that takes an ID only sets the mark. It needs no stock: the apple below is limited
  // and has none, yet its mark is set too.
  troll.Consume("fish");
  // The key joins the obstacle's ID and the item's, so the same item fed to two obstacles has two
  // separate marks.
  EXPECT_EQ(troll.GetConsumeKey("fish"), "consume_by_troll_fish");
  EXPECT_EQ(store.GetInt("consume_by_troll_fish", 0), 1);
  EXPECT_TRUE(troll.IsConsumed("fish"));
  EXPECT_THAT(troll.NeededItems(), ElementsAre(&apple));
  EXPECT_EQ(troll.ConsumedCount(), 1);

  troll.Consume("apple");
  EXPECT_FALSE(troll.HasNeededItem());
  EXPECT_THAT(troll.NeededItems(), IsEmpty());
  EXPECT_EQ(troll.ConsumedCount(), 2);

  troll.ResetData();
  EXPECT_EQ(troll.ConsumedCount(), 0);
  EXPECT_TRUE(troll.HasNeededItem());
}

TEST_F(ObstacleDataTest, ObstacleWithoutNeedsNeedsNothing) {
  // With an empty list there is nothing to wait for, so such an obstacle counts as satisfied from
  // the start.
  ObstacleDataZ empty;
  empty.ID = "empty";
  EXPECT_FALSE(empty.HasNeededItem());
  EXPECT_EQ(empty.ConsumedCount(), 0);
}

TEST_F(ObstacleDataTest, FeedingAnItemTakesOneFromTheStockAndMarksIt) {
  apple.SetQuantity(2);
  int consumed = 0;
  auto sub = ItemDataZ::OnConsume.Subscribe([&](ItemDataZ*, int) { ++consumed; });
  // The form that takes the item itself also uses up stock, going from 2 to 1 with one consume
  // event, and then sets the mark for that item alone.
  troll.Consume(apple);
  EXPECT_EQ(apple.Quantity(), 1);
  EXPECT_EQ(consumed, 1);
  EXPECT_TRUE(troll.IsConsumed("apple"));
  EXPECT_FALSE(troll.IsConsumed("fish"));
}

using RecordFlagTest = FlowDataTest;

TEST_F(RecordFlagTest, BossAndInteractFlagsDefaultFalseAndPersist) {
  auto& boss = Make<BossDataZ>("golem");
  auto& chest = Make<InteractDataZ>("chest");
  EXPECT_FALSE(boss.IsDefeated());
  EXPECT_FALSE(chest.IsInteracted());
  EXPECT_THAT(store.writes, IsEmpty());
  boss.SetIsDefeated(true);
  chest.SetIsInteracted(true);
  EXPECT_THAT(store.writes, ElementsAre("boss_defeated_golem=1", "is_interacted_chest=1"));
  EXPECT_TRUE(boss.IsDefeated());
  EXPECT_TRUE(chest.IsInteracted());
  chest.ResetData();
  // Resetting the chest brings its flag back to false after it was stored as true.
  EXPECT_FALSE(chest.IsInteracted());
}

TEST_F(RecordFlagTest, ViewParamFollowsTheStoredViewSetting) {
  // -1 stands for no stored value, which reads as tps. Only a stored 1 otherwise gives tps; 0 and
  // 2 both give fps.
  const std::pair<int, const char*> cases[] = {{-1, "tps"}, {1, "tps"}, {0, "fps"}, {2, "fps"}};
  for (auto [stored, view] : cases) {
    // Removing the key first keeps a value from the case before from leaking into the next one,
    // which matters for a case that stores nothing.
    store.DeleteKey("is_tps");
    if (stored >= 0) store.SetInt("is_tps", stored);
    const API::LogEvent::Parameter p = ViewParam();
    EXPECT_EQ(p.name, "view");
    EXPECT_EQ(std::get<std::string>(p.value), view) << stored;
  }
}

}  // namespace
}  // namespace flow_data_test
