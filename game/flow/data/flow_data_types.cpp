/*
 * Fills the type registry with the names of the game's enums and record classes, so that content
 * can refer to them. Enum names come with their numbers, and each record class goes in under its
 * own name. It has to run before content using these types is loaded. A new record class needs a
 * line here as well as its own Reflect.
 */
#include "game/flow/data/flow_data_types.h"

#include "engine/content/type_registry.h"
#include "game/flow/data/boss_data_z.h"
#include "game/flow/data/hat_data_z.h"
#include "game/flow/data/interact_data_z.h"
#include "game/flow/data/list_interact_data_z.h"
#include "game/flow/data/list_room_data_z.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/list_skin_data_z.h"
#include "game/flow/data/list_world_data_z.h"
#include "game/flow/data/obstacle_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data/state_data_z.h"
#include "game/flow/data/theme_config_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/items/list_item_data_z.h"

void RegisterFlowDataTypes() {
  using engine::TypeRegistry;
  // The numbers repeat those of the enum, so a change there has to be made here too.
  TypeRegistry::RegisterEnum<HatSlot>("HatSlot", {{"Hat", 0}, {"Glass", 1}});
  TypeRegistry::RegisterEnum<VehicleType>("VehicleType", {{"Foot", 0}, {"Jetpack", 1}});
  // Foot and Jetpack are 1 and 2 here but 0 and 1 in VehicleType, so a plain cast between the two
  // gives the wrong entry.
  TypeRegistry::RegisterEnum<VehicleSlot>(
      "VehicleSlot", {{"Normal", 0}, {"Foot", 1}, {"Jetpack", 2}, {"HoverBike", 3}});

  TypeRegistry::RegisterData<LockedFeatureData>("LockedFeatureData");
  TypeRegistry::RegisterData<ShopDataZ>("ShopDataZ");
  TypeRegistry::RegisterData<SkinDataZ>("SkinDataZ");
  TypeRegistry::RegisterData<HatDataZ>("HatDataZ");
  // Lists are registered as types of their own, as they are loaded by path like other records.
  TypeRegistry::RegisterData<ListShopDataZ>("ListShopDataZ");
  TypeRegistry::RegisterData<ListSkinDataZ>("ListSkinDataZ");
  TypeRegistry::RegisterData<VehicleDataZ>("VehicleDataZ");
  TypeRegistry::RegisterData<BossDataZ>("BossDataZ");
  TypeRegistry::RegisterData<InteractDataZ>("InteractDataZ");
  TypeRegistry::RegisterData<ListInteractDataZ>("ListInteractDataZ");
  TypeRegistry::RegisterData<StateDataZ>("StateDataZ");
  TypeRegistry::RegisterData<ObstacleDataZ>("ObstacleDataZ");
  TypeRegistry::RegisterData<ThemeConfigZ>("ThemeConfigZ");
  TypeRegistry::RegisterData<RoomDataZ>("RoomDataZ");
  TypeRegistry::RegisterData<ListRoomDataZ>("ListRoomDataZ");
  TypeRegistry::RegisterData<WorldDataZ>("WorldDataZ");
  TypeRegistry::RegisterData<ListWorldDataZ>("ListWorldDataZ");
  TypeRegistry::RegisterData<ItemDataZ>("ItemDataZ");
  TypeRegistry::RegisterData<ListItemDataZ>("ListItemDataZ");
}
