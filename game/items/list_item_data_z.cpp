/*
 * Stores the held item as an ID in Prefs and works out ownership from the stored quantities on
 * each call, so there is no cached list to refresh.
 */
#include "game/items/list_item_data_z.h"

#include "engine/store/store.h"

std::string ListItemDataZ::HoldingID() const { return engine::Prefs::GetString(HOLDING_KEY, ""); }
void ListItemDataZ::SetHoldingID(const std::string& id) const {
  engine::Prefs::SetString(HOLDING_KEY, id);
}
ItemDataZ* ListItemDataZ::HoldingData() const { return GetData(HoldingID()); }

std::vector<ItemDataZ*> ListItemDataZ::OwnedItems() const {
  std::vector<ItemDataZ*> out;
  for (ItemDataZ* item : Datas)
    if (item && item->Quantity() > 0) out.push_back(item);
  return out;
}

bool ListItemDataZ::Owned(const ItemDataZ& item) const {
  // Compared by ID and not by pointer, so a different object with the same ID counts as owned.
  for (ItemDataZ* owned : OwnedItems())
    if (owned->HasSameID(item)) return true;
  return false;
}

ItemDataZ* ListItemDataZ::GetOwnedItem() const {
  // The order of Datas decides which item wins; empty entries are skipped.
  for (ItemDataZ* item : Datas)
    if (item && item->Quantity() > 0) return item;
  return nullptr;
}
