/*
 * Remembers which record of a shop list is in use by storing its ID in the preferences, and
 * filters the list by lock and ownership.
 */
#include "game/flow/data/list_shop_data_z.h"

#include "engine/store/store.h"

std::string ListShopDataZ::UsingID() const {
  // The first record is the default until another is used; an empty list gives an empty ID.
  const std::string fallback = Datas.empty() || !Datas.front() ? "" : Datas.front()->ID;
  return engine::Prefs::GetString(USING_KEY(), fallback);
}

void ListShopDataZ::SetUsingID(const std::string& id) const {
  engine::Prefs::SetString(USING_KEY(), id);
}

ShopDataZ* ListShopDataZ::Using() const {
  if (ShopDataZ* d = GetData(UsingID())) return d;
  return Datas.front();
}

void ListShopDataZ::Use(ShopDataZ* record) {
  if (!record) return;
  SetUsingID(record->ID);
  // The ID is stored first, so listeners that read UsingID get the new one.
  OnChangeUsing.Invoke(ID, record);
}

ShopDataZ* ListShopDataZ::LockedSkin() const {
  for (ShopDataZ* d : Datas)
    if (d && !d->IsUnlocked()) return d;
  return nullptr;
}

std::vector<ShopDataZ*> ListShopDataZ::GetCanOwnSkins() const {
  std::vector<ShopDataZ*> out;
  for (ShopDataZ* d : Datas)
    if (d && d->IsUnlocked() && !d->IsOwned()) out.push_back(d);
  return out;
}

std::vector<ShopDataZ*> ListShopDataZ::OwnedSkins() const {
  std::vector<ShopDataZ*> out;
  for (ShopDataZ* d : Datas)
    if (d && d->IsOwned()) out.push_back(d);
  return out;
}
