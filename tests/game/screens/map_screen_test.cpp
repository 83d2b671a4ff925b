// The room map, played through the screen: key M opens it, it lists every room, a tap on a
// room's button teleports the player there and closes the map.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/data/list_world_data_z.h"
#include "game/screens/check_point_item_z.h"
#include "game/screens/map_gui_z.h"
#include "tests/game/screens/screen_test_support.h"

namespace screens_test {
namespace {

using flow_test::checkpoint;
using flow_test::data;
using flow_test::player;

class MapScreenTest : public ScreenTest {
 protected:
  MapGUIZ* OpenMap() {
    PressKey(engine::Key::M);
    Run(0.5);  // faded in
    auto* map = KeltoExtension::GUI::GUIController::Ins()->GetGUI<MapGUIZ>();
    return map && map->gameObject().activeSelf() ? map : nullptr;
  }
  static std::string Label(const CheckPointItemZ& item) { return item.nameText->text(); }
};

TEST_F(MapScreenTest, ListsEveryRoomTeleportsToTheChosenOneAndCloses) {
  flow_test::StoreUnlocked({"FEATURE_UNLOCKED_w1_room2", "FEATURE_UNLOCKED_w1_room3"});
  ASSERT_TRUE(Boot());
  MapGUIZ* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the map pauses the game";
  ListCheckPointItemZ& list = *map->listItem;
  const std::vector<RoomDataZ*> rooms = data().Worlds->AllRooms();
  ASSERT_GE(rooms.size(), 4u);
  EXPECT_EQ(list.Datas(), rooms);

  // Every room's name comes into sight as the list is dragged to its end.
  std::set<std::string> seen;
  auto note = [&] {
    for (auto& item : list.UsingItems())
      if (item->gameObject().activeInHierarchy()) seen.insert(Label(*item));
  };
  note();
  const engine::Vector2 middle = Center(*list.scrollRect);
  // Drags enough for every world's rooms.
  const int drags = static_cast<int>(rooms.size()) * 2 / 3 + 2;
  for (int i = 0; i < drags; ++i) {
    Drag(middle, {0, 150});
    note();
  }
  std::set<std::string> names;
  for (RoomDataZ* r : rooms) names.insert(r->Name);
  EXPECT_EQ(seen, names);

  // Back to the top, then the second room of this world, behind the one the player
  // resumed at.
  for (int i = 0; i < drags; ++i) Drag(middle, {0, -150});
  CheckPointItemZ* second = nullptr;
  for (auto& item : list.UsingItems())
    if (item->HoldingData == rooms[1]) second = item.Get();
  ASSERT_NE(second, nullptr) << "in sight at the top";
  const engine::Vector3 start = checkpoint(1).StartPoint->position();
  ASSERT_GT(glm::distance(player().transform().position(), start), 1.0f);
  const int placedBefore = engine::Log::Get().Count("Player at room");
  Tap(*second->teleportButton);
  Run(0.5);
  EXPECT_FALSE(map->gameObject().activeSelf()) << "closed";
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_GT(engine::Log::Get().Count("Player at room"), placedBefore);
  EXPECT_LT(glm::distance(player().transform().position(), start), 1.0f);
}

}  // namespace
}  // namespace screens_test
