#pragma once
// The player's carried items: one in the hand, the rest on the back. Rebuilt from the stored
// quantities and held ID at start; drops an item once its last unit is consumed; tells the
// player which carry pose to use.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/items/item_storage_z.h"
#include "game/player/graphic/animation_types.h"

class BossZ;
class ItemDataZ;
class ItemZ;
namespace engine {
class Transform;
}

class StorageManagerZ : public engine::Component {
 public:
  engine::Ref<BackPackZ> backpack;
  engine::Ref<ItemHolderZ> holder;
  engine::Ref<CarryAnimalZ> carry;  // data only
  engine::Event<> OnChangeHolding;

  // CarryType of the held item, Normal with an empty hand.
  ::CarryType CarryingType() const;
  ItemZ* Holding() const;
  BackPackZ* BackPack() const { return backpack.Get(); }

  void Start() override;

  void Init();
  // A new item goes to the hand when it is empty or when it must replace, else to the back.
  void Collect(ItemZ* item);
  void ReplaceHolding(ItemZ* item);
  // True when that item is (now) in the hand; the previous one goes onto the back.
  bool HoldIfContain(const ItemDataZ* item);
  bool HoldIfContain(const std::vector<ItemDataZ*>& items);
  void HoldBackPackItem();
  void ConsumeHoldingItem();
  void StoreAllInBackpack();
  bool HasItem(const ItemDataZ* data) const;
  void Attack(BossZ* boss);
  ItemZ* PopHolding();
  void ClearSlot();
  void SetNewSlot(engine::Transform* hand, engine::Transform* backpackSlot);

  static void Reflect(engine::Reflector<StorageManagerZ>& r) {
    r.Field("backpack", &StorageManagerZ::backpack)
        .Field("holder", &StorageManagerZ::holder)
        .Field("carry", &StorageManagerZ::carry);
  }

 private:
  void OnItemConsume(ItemDataZ* item, int quantity);
  engine::Subscription consumeSub_, holdingSub_;
};
