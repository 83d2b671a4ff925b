/*
 * Selects by ownership, not by the unlock flag, so an unlocked record still counts until owned.
 */
#include "game/flow/data/shop_data_extension.h"

namespace ShopDataExtension {

std::vector<ShopDataZ*> LockedDatas(const ListShopDataZ& list) {
  std::vector<ShopDataZ*> out;
  for (ShopDataZ* d : list.Datas)
    if (d && !d->IsOwned()) out.push_back(d);
  return out;
}

}  // namespace ShopDataExtension
