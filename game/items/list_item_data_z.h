/*
 * Extends the generic data list with the ID of the held item and with queries over the items in
 * stock.
 */
#pragma once
#include <string>
#include <vector>

#include "game/flow/data/list_base_data.h"
#include "game/items/item_data_z.h"

class ListItemDataZ : public ListBaseData<ItemDataZ> {
 public:
  // A fixed key, so all instances of this list share one held item.
  static constexpr const char* HOLDING_KEY = "holding_item_id";

  std::string HoldingID() const;  // "" for none
  void SetHoldingID(const std::string& id) const;
  ItemDataZ* HoldingData() const;

  // Quantity above 0, whatever InfinityQuantity says.
  std::vector<ItemDataZ*> OwnedItems() const;
  bool Owned(const ItemDataZ& item) const;
  // The first item in stock in list order, or null when there is none.
  ItemDataZ* GetOwnedItem() const;

  static void Reflect(engine::Reflector<ListItemDataZ>& r) { r.Base<ListBaseData<ItemDataZ>>(); }
};
