#pragma once
#include <vector>

#include "game/flow/data/list_shop_data_z.h"

namespace ShopDataExtension {
// Records of the list that are not owned, in order.
std::vector<ShopDataZ*> LockedDatas(const ListShopDataZ& list);
}  // namespace ShopDataExtension
