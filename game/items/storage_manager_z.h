#pragma once
// The player's carried items: one in the hand, the rest on the back. This is the part the player
// calls; the hand holder, backpack, stored restore and consumption come with the storage work.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/player/graphic/animation_types.h"

class BossZ;
class ItemDataZ;
class ItemZ;
namespace engine {
class Transform;
}

class StorageManagerZ : public engine::Component {
 public:
  engine::Event<> OnChangeHolding;

  // CarryType of the held item, Normal with an empty hand.
  ::CarryType CarryingType() const;
  ItemZ* Holding() const;
  const std::vector<engine::Ref<ItemZ>>& Backpack() const { return backpack_; }

  void Init();
  // A new item goes to the hand when it is empty or when it must replace, else to the back.
  void Collect(ItemZ* item);
  // True when that item is (now) in the hand.
  bool HoldIfContain(ItemDataZ* item);
  void StoreAllInBackpack();
  void Attack(BossZ* boss);
  void ClearSlot();
  void SetNewSlot(engine::Transform* hand, engine::Transform* backpack);

  static void Reflect(engine::Reflector<StorageManagerZ>&) {}

 private:
  void Hold(ItemZ* item);
  engine::Ref<ItemZ> holding_;
  std::vector<engine::Ref<ItemZ>> backpack_;
  engine::Ref<engine::Transform> handSlot_, backpackSlot_;
};
