#pragma once
// A collectable item placed in a level: lies there until the player walks into it, then goes to
// the player once per world state (its lock record remembers it).
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "game/items/chest_item_z.h"
#include "game/player/player_trigger_interfaces.h"
#include "engine/core/game_object.h"
#include "game/flow/data/locked_feature_data.h"
#include "game/items/item_data_z.h"
#include "game/items/item_z.h"

class ItemDataZ;
class ItemZ;
class LockedFeatureData;
namespace engine {
class GameObject;
}

class ItemCreatorZ : public ChestItemZ, public IPlayerStayTriggerZ {
 public:
  LockedFeatureData* lockData = nullptr;  // unlocked once the item was collected
  ItemDataZ* itemData = nullptr;
  engine::Ref<engine::GameObject> guide;
  bool needCollectAction = false;
  engine::Ref<ItemZ> createdItem;
  bool isCollected = false;

  void Start() override;
  void OnPlayerStay(PlayerZ& player) override;
  void OnCollect();

  static void Reflect(engine::Reflector<ItemCreatorZ>& r) {
    r.Base<ChestItemZ>()
        .Field("lockData", &ItemCreatorZ::lockData)
        .Field("itemData", &ItemCreatorZ::itemData)
        .Field("guide", &ItemCreatorZ::guide)
        .Field("needCollectAction", &ItemCreatorZ::needCollectAction);
  }

 private:
  bool LockStillLocked() const;
};
