#pragma once
// Where the character keeps its items: the hand (one item) and the backpack (a stack). Each
// storage anchors its items to a slot on the current character model, or to itself while the
// model is being swapped.
#include <string_view>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/items/item_z.h"
#include "game/player/graphic/character_sound_config_z.h"

class CharacterSoundConfigZ;
class ItemDataZ;
class ItemZ;

class ItemStorageZ : public engine::Component {
 public:
  engine::Ref<engine::Transform> slot;  // empty: the storage's own transform

  engine::Transform* Slot() const;
  virtual void UpdateSlot() = 0;
  void SetNewSlot(engine::Transform* newSlot);
  void ClearSlot();

  static void Reflect(engine::Reflector<ItemStorageZ>& r) { r.Field("slot", &ItemStorageZ::slot); }
};

// One item in the hand; its ID is stored so that a relaunch puts it back.
class ItemHolderZ : public ItemStorageZ {
 public:
  engine::Event<> OnChangeHoldingItem;

  ItemZ* HoldingItem() const { return holding_.Get(); }
  bool IsHoldingItem() const { return HoldingItem() != nullptr; }

  // The previous item goes back to the pool.
  void Hold(ItemZ* item);
  // Out of the hand; the stored ID stays.
  ItemZ* Pop();
  // Back to the pool, the stored ID emptied.
  void ClearItems();
  // One of the held item; the hand empties when none is left.
  void Consume();
  void UpdateSlot() override;

  static void Reflect(engine::Reflector<ItemHolderZ>& r) { r.Base<ItemStorageZ>(); }

 protected:
  engine::Ref<ItemZ> holding_;
};

// An animal carried in the arms: data only, the storage manager keeps to the holder.
class CarryAnimalZ : public ItemHolderZ {
 public:
  static void Reflect(engine::Reflector<CarryAnimalZ>& r) { r.Base<ItemHolderZ>(); }
};

// Items stacked upward from the slot, `distance` apart, bottom first.
class BackPackZ : public ItemStorageZ {
 public:
  float distance = 0.3f;
  CharacterSoundConfigZ* soundConfigs = nullptr;  // its Collect clip plays on every collect
  std::vector<engine::Ref<ItemZ>> collectedItems;
  engine::Event<> OnCollectItem;

  bool CanPop() const { return !collectedItems.empty(); }
  engine::Vector3 CollectPosition() const;
  size_t Count() const { return collectedItems.size(); }
  ItemZ* At(size_t i) const { return collectedItems[i].Get(); }

  // At once, on top.
  void AddItem(ItemZ* item);
  // Flies onto the top of the stack.
  void Collect(ItemZ* item);
  // The list becomes `items`, placed at once.
  void Collect(const std::vector<engine::Ref<ItemZ>>& items);
  void Reorder(bool resetRotation);
  ItemZ* TryPop(std::string_view id);
  ItemZ* PopLast();
  std::vector<engine::Ref<ItemZ>> PopAll();
  void Delete(std::string_view id);
  void ClearItems();
  bool HasItem(const ItemDataZ*) const { return false; }
  void UpdateSlot() override;

  static void Reflect(engine::Reflector<BackPackZ>& r) {
    r.Base<ItemStorageZ>()
        .Field("distance", &BackPackZ::distance)
        .Field("soundConfigs", &BackPackZ::soundConfigs);
  }

 private:
  engine::Vector3 StackPosition(const ItemZ& item, size_t index) const;
};
