/*
 * Keeps an item's stock in Prefs under its own key, reading 0 if nothing was stored. Collect and
 * Consume save the new quantity before raising their event, so listeners already read the updated
 * stock.
 */
#include "game/items/item_data_z.h"

#include "engine/store/store.h"

int ItemDataZ::Quantity() const { return engine::Prefs::GetInt(QUANTITY_KEY(), 0); }
void ItemDataZ::SetQuantity(int value) const { engine::Prefs::SetInt(QUANTITY_KEY(), value); }

void ItemDataZ::Collect(int quantity) {
  SetQuantity(Quantity() + quantity);
  OnCollect.Invoke(this, quantity);
}

bool ItemDataZ::Consume(int quantity) {
  // Returns before the stock is looked at, so OnConsume is not raised either.
  if (InfinityQuantity) return true;
  const int have = Quantity();
  if (have < quantity) return false;
  SetQuantity(have - quantity);
  OnConsume.Invoke(this, have - quantity);
  return true;
}
