#pragma once
// An obstacle fed with items; Datas are the items it needs.
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/data/list_base_data.h"
#include "game/items/item_data_z.h"

class ObstacleDataZ : public ListBaseData<ItemDataZ> {
 public:
  std::string GetConsumeKey(std::string_view itemID) const;
  // Takes one of the item from the stock, then marks it (even when the stock was short).
  void Consume(ItemDataZ& item) const;
  // Only marks.
  void Consume(std::string_view itemID) const;
  bool IsConsumed(std::string_view itemID) const;
  int ConsumedCount() const;
  bool HasNeededItem() const;  // some needed item is not marked yet
  std::vector<ItemDataZ*> NeededItems() const;
  void ResetData() const;

  static void Reflect(engine::Reflector<ObstacleDataZ>& r) { r.Base<ListBaseData<ItemDataZ>>(); }
};
