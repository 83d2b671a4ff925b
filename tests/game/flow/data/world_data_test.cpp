/*
 * Checks how a list of worlds, each with an ordered list of rooms, works out where play resumes
 * and what a world reset clears. The resume point comes from unlock flags alone: the last unlocked
 * world is picked first, then the last unlocked room inside it, with the first entry as the
 * fallback at both levels. Queries must not write to the store, so the tests empty the write log
 * after their setup and compare it afterwards. Reset is checked by the exact order of its writes.
 */
#include <gmock/gmock.h>

#include "flow_data_test_support.h"
#include "game/flow/data/list_world_data_z.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace flow_data_test {
namespace {

// Worlds A (a0 a1 a2) and B (b0 b1).
class WorldDataTest : public FlowDataTest {
 protected:
  // Worlds are added before rooms because A() and B() index into worlds.Datas and need both
  // entries to exist.
  WorldDataTest() {
    worlds.ID = "worlds";
    for (const char* w : {"A", "B"}) {
      auto& world = Make<WorldDataZ>(w);
      worlds.Datas.push_back(&world);
    }
    for (const char* r : {"a0", "a1", "a2"}) A().Datas.push_back(&Make<RoomDataZ>(r));
    for (const char* r : {"b0", "b1"}) B().Datas.push_back(&Make<RoomDataZ>(r));
  }
  WorldDataZ& A() { return *worlds.Datas[0]; }
  WorldDataZ& B() { return *worlds.Datas[1]; }
  // Returns nullptr for an unknown ID, and the tests dereference the result directly, so a
  // mistyped room name crashes instead of failing an expectation.
  RoomDataZ* Room(std::string_view id) {
    for (RoomDataZ* r : worlds.AllRooms())
      if (r->ID == id) return r;
    return nullptr;
  }

  ListWorldDataZ worlds;
};

TEST_F(WorldDataTest, ResumePointIsTheLastUnlockedRoomOfTheLastUnlockedWorld) {
  struct Case {
    const char* name;
    std::vector<std::string> unlockedWorlds;
    std::vector<std::string> unlockedRooms;
    const char* world;
    const char* room;
    int index;
  };
  const Case cases[] = {
      {"nothing stored", {}, {}, "A", "a0", 0},
      {"no world unlocked, first world's room used", {}, {"a1"}, "A", "a1", 1},
      {"rooms unlocked in order", {"A"}, {"a0", "a1"}, "A", "a1", 1},
      {"gap: the later room wins", {"A"}, {"a0", "a2"}, "A", "a2", 2},
      {"B unlocked without rooms", {"A", "B"}, {"a0", "a1", "a2"}, "B", "b0", 0},
      {"B's room ignored while B is locked", {"A"}, {"a0", "b1"}, "A", "a0", 0},
      {"into B", {"A", "B"}, {"a0", "a1", "a2", "b0", "b1"}, "B", "b1", 1},
      {"only B unlocked", {"B"}, {"a0"}, "B", "b0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so every world and room flag is lowered before the case raises
    // its own. Otherwise B unlocked in one case would decide the next.
    for (WorldDataZ* w : worlds.Datas) w->SetIsUnlocked(false);
    for (RoomDataZ* r : worlds.AllRooms()) r->SetIsUnlocked(false);
    for (auto& w : c.unlockedWorlds) worlds.GetData(w)->SetIsUnlocked(true);
    for (auto& r : c.unlockedRooms) Room(r)->SetIsUnlocked(true);
    // Drops the writes made by the setup above, so the check at the end sees only what the queries
    // did.
    store.writes.clear();

    EXPECT_EQ(worlds.GetLastUnlockedWorld()->ID, c.world);
    EXPECT_EQ(worlds.GetLastUnlockedRoom()->ID, c.room);
    EXPECT_EQ(worlds.GetLastUnlockedStageIndex(), c.index);
    EXPECT_EQ(worlds.PlayingWorld()->ID, c.world);
    EXPECT_THAT(store.writes, IsEmpty());
  }
}

TEST_F(WorldDataTest, DefaultsCountWithNothingStored) {
  // No flag is stored here, so only the defaults decide. With B and b1 on, the answer is b1; after
  // B is turned off and A and a0 are on, b1 keeps its flag but no longer counts because its world
  // is locked.
  B().DefaultUnlock = true;
  Room("b1")->DefaultUnlocked = true;
  EXPECT_EQ(worlds.GetLastUnlockedRoom(), Room("b1"));
  A().DefaultUnlock = true;
  B().DefaultUnlock = false;
  Room("a0")->DefaultUnlocked = true;
  EXPECT_EQ(worlds.GetLastUnlockedRoom(), Room("a0"));
  EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(WorldDataTest, GetStageFallsBackToTheFirstRoomOutOfRange) {
  // A has three rooms, so 0 to 2 are valid; -1 and 3 lie just outside and both give a0, not the
  // nearest room.
  const std::pair<int, const char*> cases[] = {{-1, "a0"}, {0, "a0"}, {2, "a2"}, {3, "a0"}};
  for (auto [index, room] : cases) EXPECT_EQ(A().GetStage(index)->ID, room) << index;
}

TEST_F(WorldDataTest, RoomQueriesAcrossWorlds) {
  EXPECT_EQ(worlds.FirstLand(), Room("a0"));
  EXPECT_EQ(worlds.FindWorld("b0"), &B());
  EXPECT_EQ(worlds.FindWorld("a2"), &A());
  // An unknown room gives the first world, whereas GetData on a world gives nullptr for a missing
  // ID. Callers have to treat the two differently.
  EXPECT_EQ(worlds.FindWorld("nowhere"), &A());
  std::vector<std::string> ids;
  for (RoomDataZ* r : worlds.AllRooms()) ids.push_back(r->ID);
  EXPECT_THAT(ids, ElementsAre("a0", "a1", "a2", "b0", "b1"));
  EXPECT_TRUE(A().Has("a1"));
  EXPECT_FALSE(A().Has("b1"));
  EXPECT_EQ(A().GetData("missing"), nullptr);
}

TEST_F(WorldDataTest, SelectedWorldIsStoredAndEmptyMeansNone) {
  EXPECT_FALSE(worlds.IsSelectedWorld());
  EXPECT_EQ(worlds.SelectedWorldID(), "");
  worlds.SetSelectedWorldID("B");
  EXPECT_TRUE(worlds.IsSelectedWorld());
  EXPECT_EQ(store.GetString("selected_world_id", ""), "B");
  worlds.SetSelectedWorldID("");
  EXPECT_FALSE(worlds.IsSelectedWorld());
}

TEST_F(WorldDataTest, WorldFlagIsStoredWithoutAnEvent) {
  B().SetIsUnlocked(true);
  EXPECT_THAT(store.writes, ElementsAre("world_unlocked_B=1"));
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(WorldDataTest, ResetClearsEveryKindInOrderButKeepsTheWorldAndItemStock) {
  auto& key = Make<ItemDataZ>("key");
  auto& door = Make<InteractDataZ>("door");
  auto& creator = Make<StateDataZ>("creator");
  auto& troll = Make<ObstacleDataZ>("troll");
  // The obstacle lists the key as an item it consumes, which is where the pair in
  // "consume_by_troll_key" comes from.
  troll.Datas = {&key};
  WorldDataZ& w = B();
  w.Items = {&key};
  w.SaveDatas = {&door};
  w.ItemCreators = {&creator};
  w.Obstacles = {&troll};
  w.SetIsUnlocked(true);
  // Stock and the world flag are set to non-default values before the reset, so that keeping them
  // can be told apart from never having had them.
  key.SetQuantity(2);
  store.writes.clear();

  w.ResetData();

  // Rooms come first in list order, then interactions, item creators and obstacles. For each room
  // and creator the owned flag is cleared before the unlocked one, and none of it raises an event.
  EXPECT_THAT(store.writes, ElementsAre("FEATURE_OWNED_b0=0", "FEATURE_UNLOCKED_b0=0",
                                        "FEATURE_OWNED_b1=0", "FEATURE_UNLOCKED_b1=0",
                                        "is_interacted_door=0", "FEATURE_OWNED_creator=0",
                                        "FEATURE_UNLOCKED_creator=0", "consume_by_troll_key=0"));
  EXPECT_TRUE(w.IsUnlocked());
  EXPECT_EQ(key.Quantity(), 2);
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace flow_data_test
