#pragma once
// A shop list (skins, hats) with the stored record in use.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/flow/data/list_base_data.h"
#include "game/flow/data/shop_data_z.h"

class ListShopDataZ : public ListBaseData<ShopDataZ> {
 public:
  static inline engine::Event<std::string, ShopDataZ*> OnChangeUsing;  // list ID, new record

  std::string USING_KEY() const { return "using_item_" + ID; }
  // Default: the first record's ID.
  std::string UsingID() const;
  void SetUsingID(const std::string& id) const;
  // The record with UsingID, else the first record. The list must not be empty.
  ShopDataZ* Using() const;
  virtual void Use(ShopDataZ* record);

  ShopDataZ* LockedSkin() const;                   // first not unlocked, or nullptr
  std::vector<ShopDataZ*> GetCanOwnSkins() const;  // unlocked and not owned
  std::vector<ShopDataZ*> OwnedSkins() const;

  static void Reflect(engine::Reflector<ListShopDataZ>& r) { r.Base<ListBaseData<ShopDataZ>>(); }
};
