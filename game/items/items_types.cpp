/*
 * Makes the item types known to the content registry, pairing each C++ type with a string key.
 * Components, data objects and plain structs go through different registry calls, so a new type
 * has to go in by the call for its kind.
 */
#include "game/items/items_types.h"

#include "engine/content/type_registry.h"
#include "game/items/bomb_plan_z.h"
#include "game/items/breakables_z.h"
#include "game/items/chest_z.h"
#include "game/items/destroy_trigger.h"
#include "game/items/door_z.h"
#include "game/items/interactable_trigger_z.h"
#include "game/items/inventory_bar.h"
#include "game/items/inventory_data.h"
#include "game/items/item_creator_z.h"
#include "game/items/item_icon_z.h"
#include "game/items/item_z.h"
#include "game/items/storage_manager_z.h"

// Keeps no record of having run, so a second call repeats the registrations. The keys are
// literals: renaming a class leaves its key unchanged until the string is edited too.
void RegisterItemTypes() {
  using engine::TypeRegistry;
  // Carried items and where they are kept.
  TypeRegistry::RegisterComponent<ItemZ>("ItemZ");
  // The storages have no include of their own here; they come in through storage_manager_z.h,
  // which includes item_storage_z.h.
  TypeRegistry::RegisterComponent<ItemHolderZ>("ItemHolderZ");
  TypeRegistry::RegisterComponent<CarryAnimalZ>("CarryAnimalZ");
  TypeRegistry::RegisterComponent<BackPackZ>("BackPackZ");
  TypeRegistry::RegisterComponent<StorageManagerZ>("StorageManagerZ");
  TypeRegistry::RegisterComponent<ItemCreatorZ>("ItemCreatorZ");
  TypeRegistry::RegisterComponent<ItemIconZ>("ItemIconZ");

  // Interactables and what happens around them.
  TypeRegistry::RegisterComponent<InteractableTriggerZ>("InteractableTriggerZ");
  TypeRegistry::RegisterComponent<DoorZ>("DoorZ");
  TypeRegistry::RegisterComponent<ChestZ>("ChestZ");
  TypeRegistry::RegisterComponent<AttackableBoxZ>("AttackableBoxZ");
  TypeRegistry::RegisterComponent<BombPlanZ>("BombPlanZ");
  TypeRegistry::RegisterComponent<ChestBombItemZ>("ChestBombItemZ");
  TypeRegistry::RegisterComponent<BreakableObjectZ>("BreakableObjectZ");
  TypeRegistry::RegisterComponent<DestroyTrigger>("DestroyTrigger");
  TypeRegistry::RegisterComponent<DoorTriggerZ>("DoorTriggerZ");

  // Counted resources.
  TypeRegistry::RegisterData<InventoryData>("InventoryData");
  TypeRegistry::RegisterData<LimitedInventory>("LimitedInventory");
  // Registered as a struct, unlike the two inventories above, which go in as data.
  TypeRegistry::RegisterStruct<TemporaryInventory>("TemporaryInventory");
  TypeRegistry::RegisterStruct<ListTemporaryInventory>("ListTemporaryInventory");
  TypeRegistry::RegisterComponent<InventoryBar>("InventoryBar");
  TypeRegistry::RegisterComponent<LimitedInventoryBar>("LimitedInventoryBar");
}
