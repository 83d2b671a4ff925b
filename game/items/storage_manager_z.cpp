/*
 * Splits the player's items between a hand and a backpack and moves pieces from one to the other.
 * Init rebuilds both from the saved data; later pickups, swaps and consumption work on what it
 * left there. A swap pops a piece from one storage before giving it to the other, so no piece sits
 * in both. Start hooks up the consume event and relays the holder's change event to the manager's
 * own listeners.
 */
#include "game/items/storage_manager_z.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/store/store.h"
#include "game/flow/data_manager_z.h"
#include "game/items/item_z.h"
#include "game/items/list_item_data_z.h"
#include "kit/pool_objects.h"

CarryType StorageManagerZ::CarryingType() const {
  ItemZ* held = Holding();
  return held ? held->CarryType : CarryType::Normal;
}

ItemZ* StorageManagerZ::Holding() const {
  ItemHolderZ* h = holder.Get();
  return h ? h->HoldingItem() : nullptr;
}

void StorageManagerZ::Start() {
  consumeSub_ = ItemDataZ::OnConsume.Subscribe(
      [this](ItemDataZ* item, int quantity) { OnItemConsume(item, quantity); });
  if (ItemHolderZ* h = holder.Get())
    holdingSub_ = h->OnChangeHoldingItem.Subscribe([this] { OnChangeHolding(); });
}

void StorageManagerZ::Init() {
  // Read before the hand is cleared, which empties the stored ID.
  const std::string heldID = engine::Prefs::GetString(ListItemDataZ::HOLDING_KEY, "");
  BackPackZ* bag = backpack.Get();
  ItemHolderZ* hand = holder.Get();
  if (bag) bag->ClearItems();
  if (hand) hand->ClearItems();
  DataManagerZ* data = DataManagerZ::Ins();
  if (!data || !data->Items) return;
  auto* pool = KeltoExtension::PoolObjects::Ins();
  // One piece is spawned per owned entry, whatever its quantity. The piece matching the saved ID
  // goes to the hand, the others to the backpack, and one with no place to go returns to the pool.
  for (ItemDataZ* owned : data->Items->OwnedItems()) {
    ItemZ* item = pool->Spawn<ItemZ>(owned->Template, &transform());
    if (!item) continue;
    if (owned->HasSameID(heldID) && hand)
      hand->Hold(item);
    else if (bag)
      bag->AddItem(item);
    else
      item->Recycle();
  }
}

void StorageManagerZ::Collect(ItemZ* item) {
  if (!item) return;
  if (item->Replace) {
    ReplaceHolding(item);
    return;
  }
  ItemHolderZ* hand = holder.Get();
  if (hand && hand->IsHoldingItem()) {
    if (BackPackZ* bag = backpack.Get()) bag->Collect(item);
  } else if (hand) {
    hand->Hold(item);
  }
}

void StorageManagerZ::ReplaceHolding(ItemZ* item) {
  ItemHolderZ* hand = holder.Get();
  if (!hand || !item) return;
  // Pointers are compared, not IDs: another piece with the same ID still displaces the held one,
  // while the piece already in the hand is not sent to the backpack.
  if (hand->IsHoldingItem() && hand->HoldingItem() != item)
    if (BackPackZ* bag = backpack.Get()) bag->AddItem(hand->Pop());
  hand->Hold(item);
}

bool StorageManagerZ::HoldIfContain(const ItemDataZ* item) {
  if (!item) return false;
  ItemHolderZ* hand = holder.Get();
  BackPackZ* bag = backpack.Get();
  if (!hand) return false;
  if (ItemZ* held = hand->HoldingItem(); held && held->HasSameID(item)) return true;
  // Taken out before the hand is touched, so a failed search changes nothing. With A in the hand
  // and B and C on the back, asking for B leaves B in the hand and C and A on the back.
  ItemZ* taken = bag ? bag->TryPop(item->ID) : nullptr;
  if (!taken) return false;
  if (hand->IsHoldingItem()) bag->AddItem(hand->Pop());
  hand->Hold(taken);
  return true;
}

// List order decides, not what is held: for the list B, A with A in the hand and B on the back, B
// is swapped in. An empty list gives false.
bool StorageManagerZ::HoldIfContain(const std::vector<ItemDataZ*>& items) {
  for (const ItemDataZ* item : items)
    if (HoldIfContain(item)) return true;
  return false;
}

void StorageManagerZ::HoldBackPackItem() {
  ItemHolderZ* hand = holder.Get();
  BackPackZ* bag = backpack.Get();
  if (!hand || !bag || hand->IsHoldingItem()) return;
  if (ItemZ* top = bag->PopLast()) hand->Hold(top);
}

void StorageManagerZ::ConsumeHoldingItem() {
  if (ItemHolderZ* hand = holder.Get()) hand->Consume();
}

void StorageManagerZ::StoreAllInBackpack() {
  ItemHolderZ* hand = holder.Get();
  BackPackZ* bag = backpack.Get();
  if (!hand || !bag || !hand->IsHoldingItem()) return;
  bag->AddItem(hand->Pop());
  // The hand is empty now; a relaunch must not take the item back out of the backpack.
  engine::Prefs::SetString(ListItemDataZ::HOLDING_KEY, "");
}

// Looks at the hand alone; an item on the back gives false.
bool StorageManagerZ::HasItem(const ItemDataZ* data) const {
  ItemZ* held = Holding();
  return held && held->HasSameID(data);
}

void StorageManagerZ::Attack(BossZ* boss) {
  if (ItemZ* held = Holding()) held->Attack(boss);
}

ItemZ* StorageManagerZ::PopHolding() {
  ItemHolderZ* hand = holder.Get();
  return hand ? hand->Pop() : nullptr;
}

void StorageManagerZ::ClearSlot() {
  if (ItemHolderZ* hand = holder.Get()) hand->ClearSlot();
  if (BackPackZ* bag = backpack.Get()) bag->ClearSlot();
}

void StorageManagerZ::SetNewSlot(engine::Transform* hand, engine::Transform* backpackSlot) {
  if (ItemHolderZ* h = holder.Get()) h->SetNewSlot(hand);
  if (BackPackZ* bag = backpack.Get()) bag->SetNewSlot(backpackSlot);
}

void StorageManagerZ::OnItemConsume(ItemDataZ* item, int quantity) {
  // While units remain the piece stays: at 1 nothing happens, at 0 it goes.
  if (!item || quantity > 0) return;
  ItemHolderZ* hand = holder.Get();
  if (ItemZ* held = hand ? hand->HoldingItem() : nullptr; held && held->HasSameID(item))
    hand->ClearItems();
  // Every piece of it goes: two keys collected in one session are two pieces of one stock.
  if (BackPackZ* bag = backpack.Get())
    while (ItemZ* piece = bag->TryPop(item->ID)) piece->Recycle();
}
