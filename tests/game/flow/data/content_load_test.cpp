/*
 * Loads records from fixture files through the engine's content system and checks what arrives in
 * memory. The fixture registers the record types and sets the root first, and each test then loads
 * by a path without extension. Comparing pointers shows that a record reached through a list, a
 * world or its own path is one object. Some tests go on to call the loaded records, to show that
 * the links between them drive unlocking and owning, and the last one checks the error raised for
 * bad files.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "flow_data_test_support.h"
#include "game/flow/data/boss_data_z.h"
#include "game/flow/data/flow_data_types.h"
#include "game/flow/data/hat_data_z.h"
#include "game/flow/data/list_world_data_z.h"
#include "game/flow/data/quantity_data.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data/theme_config_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/items/list_item_data_z.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace flow_data_test {
namespace {

// Counted records appear only as fields of other records.
struct StockFixture : engine::DataAsset {
  // Gives QuantityData a loadable owner, so its reading can be tested through a whole file.
  std::vector<QuantityData<ItemDataZ>> stock;
  // Ties the JSON key to the member; the loader fills the vector through this entry.
  static void Reflect(engine::Reflector<StockFixture>& r) {
    r.Field("stock", &StockFixture::stock);
  }
};

class ContentLoadTest : public FlowDataTest {
 protected:
  // The engine is a member of the base class, so it already exists here and outlives this
  // reference. Types are registered before any test loads, because a record's type is looked up by
  // its registered name.
  ContentLoadTest() : content(engine.Get<engine::Content>()) {
    engine::RegisterRenderTypes();
    engine::ui::RegisterUiTypes();
    RegisterFlowDataTypes();
    engine::TypeRegistry::RegisterData<StockFixture>("StockFixture");
    content.SetRoot(FLOW_DATA_FIXTURES);
  }
  engine::Content& content;
};

TEST_F(ContentLoadTest, ShopListsAndTheirRecordsShareOneInstancePerPath) {
  auto* skinList = content.Load<ListShopDataZ>("Datas/_List/Skins");
  auto* hatList = content.Load<ListShopDataZ>("Datas/_List/Hats");
  ASSERT_EQ(skinList->Datas.size(), 2u);
  // The list holds its entries as a base type, so the casts also prove that each file produced the
  // right concrete record. The assertion below stops the test before a null pointer is used.
  auto* ninja = dynamic_cast<SkinDataZ*>(skinList->Datas[0]);
  auto* robot = dynamic_cast<SkinDataZ*>(skinList->Datas[1]);
  ASSERT_TRUE(ninja && robot);
  // Records name their list and the list names them: one instance both ways.
  EXPECT_EQ(ninja->Manager, skinList);
  EXPECT_EQ(robot->Manager, skinList);
  EXPECT_EQ(ninja->Name, "Ninja");
  EXPECT_EQ(ninja->SortPriority, 1);
  EXPECT_TRUE(ninja->DefaultOwned);
  EXPECT_EQ(robot->Price, 200);
  EXPECT_EQ(robot->ModelTemplate.path, "Prefabs/Skins/Robot");
  ASSERT_NE(robot->BGSprite, nullptr);
  EXPECT_EQ(robot->BGSprite->texture, "Textures/robot_bg.png");
  EXPECT_EQ(robot->NameSprite, nullptr);
  ASSERT_EQ(robot->FeaturesToOwn.size(), 1u);
  // The robot's link leads into the hat list, and equal pointers show that no second copy of the
  // hat was made.
  EXPECT_EQ(robot->FeaturesToOwn[0], hatList->Datas[0]);

  auto* shades = dynamic_cast<HatDataZ*>(hatList->Datas[1]);
  ASSERT_NE(shades, nullptr);
  EXPECT_EQ(shades->Slot, HatSlot::Glass);
  EXPECT_EQ(dynamic_cast<HatDataZ*>(hatList->Datas[0])->Slot, HatSlot::Hat);

  // The loaded cascade reaches across lists.
  robot->Own("shop");
  // Owning the robot first unlocks it, then runs through the cap it grants: the cap is unlocked,
  // owned and put to use in its own list. Only then is the robot itself owned and used, so the
  // nested record finishes before the outer one.
  EXPECT_THAT(events, ElementsAre("unlock robot", "unlock cap", "own cap", "use hats cap",
                                  "own robot", "use skins robot"));
}

TEST_F(ContentLoadTest, WorldsResolveRoomsItemsAndInlineRecords) {
  auto* worlds = content.Load<ListWorldDataZ>("Datas/_List/Worlds");
  auto* items = content.Load<ListItemDataZ>("Datas/_List/Items");
  ASSERT_EQ(worlds->Datas.size(), 2u);
  WorldDataZ* forest = worlds->Datas[0];
  WorldDataZ* castle = worlds->Datas[1];
  EXPECT_EQ(forest->Name, "Forest");
  EXPECT_TRUE(forest->DefaultUnlock);
  EXPECT_FALSE(castle->DefaultUnlock);

  std::vector<std::string> rooms;
  // AllRooms joins the rooms world by world in list order, the forest's two before the castle's
  // two.
  for (RoomDataZ* r : worlds->AllRooms()) rooms.push_back(r->ID);
  EXPECT_THAT(rooms, ElementsAre("f1", "f2", "c1", "c2"));
  EXPECT_TRUE(forest->Datas[1]->ShowSpeedBooster);
  EXPECT_TRUE(castle->Datas[1]->ShowSpeedBooster);
  // The room was first loaded as part of its world, and asking for it by path gives back that same
  // object.
  EXPECT_EQ(content.Load<RoomDataZ>("Datas/Rooms/F2"), forest->Datas[1]);

  ASSERT_EQ(forest->Items.size(), 1u);
  // GetData finds an item by ID, and the world must point at the very item the list holds.
  EXPECT_EQ(forest->Items[0], items->GetData("key"));
  EXPECT_FALSE(items->GetData("key")->InfinityQuantity);
  EXPECT_TRUE(items->GetData("apple")->InfinityQuantity);
  EXPECT_FALSE(items->GetData("apple")->Holdable);
  EXPECT_EQ(items->GetData("key")->Template.path, "Prefabs/Items/Key");
  ASSERT_EQ(forest->ItemCreators.size(), 1u);
  EXPECT_EQ(forest->ItemCreators[0]->ID, "forest_key_given");
  ASSERT_EQ(forest->SaveDatas.size(), 1u);
  EXPECT_EQ(forest->SaveDatas[0]->ID, "forest_door");
  ASSERT_EQ(forest->Obstacles.size(), 1u);
  EXPECT_THAT(forest->Obstacles[0]->Datas,
              ElementsAre(items->GetData("key"), items->GetData("apple")));

  // f1 is unlocked by default and the forest by default: resume there.
  EXPECT_EQ(worlds->GetLastUnlockedRoom()->ID, "f1");
  // Reaching f2 unlocks it, and the resume point moves from f1 to f2. It does not move on to the
  // castle, which is not unlocked by default. No analytics line appears, since the fixture logs
  // only unlock, own and use events.
  forest->Datas[1]->Reach();
  EXPECT_EQ(worlds->GetLastUnlockedRoom()->ID, "f2");
  EXPECT_THAT(events, ElementsAre("unlock f2"));
}

TEST_F(ContentLoadTest, SmallRecordsReadEveryField) {
  auto* jet = content.Load<VehicleDataZ>("Datas/Vehicles/Jetpack");
  // Type and Slot are given different names on purpose of contrast: a loader that read one into
  // the other would fail here.
  EXPECT_EQ(jet->Type, VehicleType::Jetpack);
  EXPECT_EQ(jet->Slot, VehicleSlot::HoverBike);
  EXPECT_EQ(jet->Model.path, "Prefabs/Vehicles/Jetpack");
  EXPECT_TRUE(jet->AlwayTurnOn);
  EXPECT_TRUE(jet->IsFly);
  EXPECT_EQ(jet->Price, 30);
  EXPECT_EQ(jet->TimeUse, 45);

  auto* theme = content.Load<ThemeConfigZ>("Datas/Themes/Forest");
  // Colour channels are bytes scaled to the range 0 to 1: 0x33 is 51, and 51 / 255 is 0.2, while
  // 0xCC is 204 and gives 0.8. The tolerance allows for float rounding.
  EXPECT_NEAR(theme->FogColor.r, 0x33 / 255.0f, 1e-6);
  EXPECT_NEAR(theme->FogColor.a, 0xCC / 255.0f, 1e-6);
  EXPECT_NE(theme->SkyboxMaterial, nullptr);
  EXPECT_EQ(theme->GroundMaterial, nullptr);

  EXPECT_EQ(content.Load<BossDataZ>("Datas/Bosses/Golem")->Name, "Golem");

  auto* stock = content.Load<StockFixture>("Datas/Stock");
  ASSERT_EQ(stock->stock.size(), 2u);
  EXPECT_EQ(stock->stock[0].Data, content.Load<ItemDataZ>("Datas/Items/Key"));
  EXPECT_EQ(stock->stock[0].Quantity, 3);
  // An entry without an item still takes its place in the vector, with a null pointer and a count
  // of zero, so users of such lists have to check Data.
  EXPECT_EQ(stock->stock[1].Data, nullptr);
  EXPECT_EQ(stock->stock[1].Quantity, 0);
}

TEST_F(ContentLoadTest, BadRecordsStopWithTheFileAndPlace) {
  struct Case {
    const char* path;
    // The place inside the file, written as a JSON pointer: /Datas/0 is the first element of
    // Datas.
    const char* pointer;
    const char* detail;
  };
  // One value that the field's enum does not accept, and one reference to a record of the wrong
  // type, where the message must name the type that was wanted.
  const Case cases[] = {
      {"Datas/Bad/Crown", "/Slot", "Crown"},
      {"Datas/Bad/RoomAsWorld", "/Datas/0", "WorldDataZ"},
  };
  for (const Case& c : cases) {
    try {
      content.LoadAsset(c.path);
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.path << " loaded";
    } catch (const engine::ContentError& e) {
      EXPECT_THAT(e.file(), HasSubstr(std::string(c.path) + ".json"));
      EXPECT_EQ(e.pointer(), c.pointer);
      EXPECT_THAT(e.detail(), HasSubstr(c.detail));
    }
  }
}

}  // namespace
}  // namespace flow_data_test
