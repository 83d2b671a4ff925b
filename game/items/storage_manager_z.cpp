/*
 * Moves carried items between a single hand reference and a backpack list, parenting them to the
 * slot transforms when those are set. Items reach the hand through Hold, which raises
 * OnChangeHolding. The references turn null when an item is destroyed, so they are tested before
 * use.
 */
#include "game/items/storage_manager_z.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/items/item_z.h"

CarryType StorageManagerZ::CarryingType() const {
  ItemZ* held = holding_.Get();
  return held ? held->CarryType : CarryType::Normal;
}

ItemZ* StorageManagerZ::Holding() const { return holding_.Get(); }

void StorageManagerZ::Init() {
  std::erase_if(backpack_, [](const engine::Ref<ItemZ>& r) { return !r; });
}

void StorageManagerZ::Hold(ItemZ* item) {
  holding_ = item;
  if (item && handSlot_) item->transform().SetParent(handSlot_.Get(), false);
  OnChangeHolding();
}

void StorageManagerZ::Collect(ItemZ* item) {
  if (!item) return;
  if (!holding_ || item->Replace) {
    // The old item goes into the list first because Hold overwrites the hand reference.
    if (ItemZ* held = holding_.Get()) backpack_.emplace_back(held);
    Hold(item);
    return;
  }
  backpack_.emplace_back(item);
  if (backpackSlot_) item->transform().SetParent(backpackSlot_.Get(), false);
}

bool StorageManagerZ::HoldIfContain(ItemDataZ* item) {
  if (!item) return false;
  // Already in the hand counts as success, with no change and no event.
  if (ItemZ* held = holding_.Get(); held && held->Data == item) return true;
  auto it = std::find_if(backpack_.begin(), backpack_.end(),
                         [item](const engine::Ref<ItemZ>& r) { return r && r->Data == item; });
  if (it == backpack_.end()) return false;
  // Read before the erase, which invalidates the iterator.
  ItemZ* found = it->Get();
  backpack_.erase(it);
  // Added only after the erase, since growing the list could move its elements and invalidate the
  // iterator.
  if (ItemZ* held = holding_.Get()) backpack_.emplace_back(held);
  Hold(found);
  return true;
}

void StorageManagerZ::StoreAllInBackpack() {
  ItemZ* held = holding_.Get();
  // An empty hand changes nothing, so OnChangeHolding is not raised.
  if (!held) return;
  backpack_.emplace_back(held);
  holding_.Reset();
  OnChangeHolding();
}

void StorageManagerZ::Attack(BossZ* boss) {
  if (ItemZ* held = holding_.Get()) held->Attack(boss);
}

void StorageManagerZ::ClearSlot() {
  // Without slots, Hold and Collect still track items but leave their parents alone.
  handSlot_.Reset();
  backpackSlot_.Reset();
}

void StorageManagerZ::SetNewSlot(engine::Transform* hand, engine::Transform* backpack) {
  handSlot_ = hand;
  backpackSlot_ = backpack;
}
