/*
 * Moves items in and out of the hand and the backpack. Changing the slot calls UpdateSlot, which
 * anchors the kept items anew. The hand stores the held ID on Hold and empties it on ClearItems.
 * The backpack's list order is its stacking order: Reorder turns indices into heights, and
 * removing an item from the middle must be followed by it. Popped items pass to the caller, while
 * cleared ones are recycled.
 */
#include "game/items/item_storage_z.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "audio/vibrator.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "game/items/item_z.h"
#include "game/items/list_item_data_z.h"
#include "game/level/moving_c_transform_z.h"
#include "game/player/graphic/character_sound_config_z.h"

namespace {
void StoreHeldID(std::string_view id) { engine::Prefs::SetString(ListItemDataZ::HOLDING_KEY, id); }
}  // namespace

engine::Transform* ItemStorageZ::Slot() const {
  engine::Transform* s = slot.Get();
  return s ? s : &transform();
}

void ItemStorageZ::SetNewSlot(engine::Transform* newSlot) {
  slot = newSlot;
  UpdateSlot();
}

void ItemStorageZ::ClearSlot() {
  slot.Reset();
  UpdateSlot();
}

void ItemHolderZ::Hold(ItemZ* item) {
  if (!item) return;
  // Holding the same item again must not clear it, or it would be recycled just before being held.
  if (item != holding_.Get()) ClearItems();
  holding_ = item;
  item->BeHold(Slot());
  // Comes after ClearItems, which empties the stored ID. An item without Data stores an empty one.
  StoreHeldID(item->Data ? item->Data->ID : "");
  OnChangeHoldingItem();
}

ItemZ* ItemHolderZ::Pop() {
  ItemZ* item = holding_.Get();
  holding_.Reset();
  OnChangeHoldingItem();
  return item;
}

void ItemHolderZ::ClearItems() {
  ItemZ* item = holding_.Get();
  if (!item) return;
  holding_.Reset();
  item->Recycle();
  StoreHeldID("");
  OnChangeHoldingItem();
}

void ItemHolderZ::Consume() {
  ItemZ* item = holding_.Get();
  if (!item || !item->Data) return;
  item->Data->Consume(1);
  // An item with InfinityQuantity keeps its quantity, so it stays in the hand as long as that is
  // above zero.
  if (item->Data->Quantity() <= 0) ClearItems();
}

void ItemHolderZ::UpdateSlot() {
  if (ItemZ* item = holding_.Get()) item->BeHold(Slot());
}

engine::Vector3 BackPackZ::CollectPosition() const {
  return {0, distance * static_cast<float>(collectedItems.size()), 0};
}

// Height comes from the index alone: at distance 0.3, index 2 sits at y 0.6. The item's own config
// supplies just x and z, so its y is not used.
engine::Vector3 BackPackZ::StackPosition(const ItemZ& item, size_t index) const {
  return {item.backPackConfig.Position.x, distance * static_cast<float>(index),
          item.backPackConfig.Position.z};
}

void BackPackZ::AddItem(ItemZ* item) {
  if (!item) return;
  // The world pose need not be kept, since Reorder sets position, angle and scale at once.
  item->transform().SetParent(Slot(), false);
  collectedItems.emplace_back(item);
  Reorder(true);
}

void BackPackZ::Collect(ItemZ* item) {
  if (!item) return;
  KeltoExtension::Vibrator::SoftVibrate();
  if (soundConfigs && soundConfigs->Collect)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(soundConfigs->Collect);
  OnCollectItem();
  // The flight starts where the item is now.
  item->transform().SetParent(Slot(), true);
  item->transform().SetLocalScale(item->backPackConfig.Scale);
  // Taken before the item joins the list, so the size is its future index: with 3 items stacked it
  // lands at 0.9.
  const engine::Vector3 top = StackPosition(*item, collectedItems.size());
  if (MovingCTransformZ* mover = item->GetMover()) {
    mover->LocalJump(top, 0.4f, 20);
    mover->LocalRotate(item->backPackConfig.Angle, 0.3f);
  } else {
    item->transform().SetLocalPosition(top);
    item->transform().SetLocalEulerAngles(item->backPackConfig.Angle);
  }
  // Listed while still in flight, so that the next item collected aims one place higher.
  collectedItems.emplace_back(item);
}

void BackPackZ::Collect(const std::vector<engine::Ref<ItemZ>>& items) {
  // The former entries are dropped from the list, not recycled.
  collectedItems = items;
  Reorder(true);
}

void BackPackZ::Reorder(bool resetRotation) {
  // Dead references must go first: the loop uses each entry without a null check, and they would
  // leave gaps in the stack.
  std::erase_if(collectedItems, [](const engine::Ref<ItemZ>& r) { return !r; });
  for (size_t i = 0; i < collectedItems.size(); ++i) {
    ItemZ* item = collectedItems[i].Get();
    // A flight still on its way would overwrite the new place.
    if (MovingCTransformZ* mover = item->GetMover()) {
      mover->movingTween.Kill();
      mover->rotateTween.Kill();
    }
    item->transform().SetLocalPosition(StackPosition(*item, i));
    if (resetRotation) {
      item->transform().SetLocalEulerAngles(item->backPackConfig.Angle);
      item->transform().SetLocalScale(item->backPackConfig.Scale);
    }
  }
}

// Searches from the bottom and takes the first match. Removing index 1 brings the item above it
// down from 0.6 to 0.3, with its rotation and scale left alone.
ItemZ* BackPackZ::TryPop(std::string_view id) {
  auto it = std::find_if(collectedItems.begin(), collectedItems.end(),
                         [id](const engine::Ref<ItemZ>& r) { return r && r->HasID(id); });
  if (it == collectedItems.end()) return nullptr;
  ItemZ* item = it->Get();
  collectedItems.erase(it);
  Reorder(false);
  return item;
}

// Discards dead references until a live item turns up. The others keep their indices, so no
// reorder is needed.
ItemZ* BackPackZ::PopLast() {
  while (!collectedItems.empty()) {
    ItemZ* item = collectedItems.back().Get();
    collectedItems.pop_back();
    if (item) return item;
  }
  return nullptr;
}

// The swap empties the backpack; the items are neither recycled nor detached from the slot.
std::vector<engine::Ref<ItemZ>> BackPackZ::PopAll() {
  std::vector<engine::Ref<ItemZ>> out;
  out.swap(collectedItems);
  return out;
}

void BackPackZ::Delete(std::string_view id) {
  if (ItemZ* item = TryPop(id)) item->Recycle();
}

void BackPackZ::ClearItems() {
  for (const auto& r : collectedItems)
    if (ItemZ* item = r.Get()) item->Recycle();
  collectedItems.clear();
}

void BackPackZ::UpdateSlot() {
  for (const auto& r : collectedItems)
    if (ItemZ* item = r.Get()) item->transform().SetParent(Slot(), false);
  // Gives every item its configured pose under the new parent and ends flights that were aimed
  // within the old one.
  Reorder(true);
}
