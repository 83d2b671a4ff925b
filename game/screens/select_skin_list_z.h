#pragma once
// The shop's list of skins, one row each, scrolled in a view of its own.
#include "engine/content/reflector.h"
#include "game/flow/data/shop_data_z.h"
#include "game/screens/skin_item_z.h"
#include "gui/list/recycle_list_view.h"

class SelectSkinListZ : public KeltoExtension::GUI::RecycleListView<SkinItemZ, ShopDataZ> {
 public:
  static void Reflect(engine::Reflector<SelectSkinListZ>& r) {
    r.Base<KeltoExtension::GUI::RecycleListView<SkinItemZ, ShopDataZ>>();
  }
};
