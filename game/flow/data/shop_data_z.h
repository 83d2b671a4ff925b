#pragma once
// A record sold in a shop list; owning one also wears it.
#include <cstdint>
#include <string>

#include "game/flow/data/locked_feature_data.h"

class ListShopDataZ;

class ShopDataZ : public LockedFeatureData {
 public:
  const engine::ui::Sprite* NameSprite = nullptr;
  const engine::ui::Sprite* BGSprite = nullptr;
  ListShopDataZ* Manager = nullptr;  // the list that owns it
  int32_t Price = 0;                 // coins

  // Base own cascade, then logs "own" and wears it.
  void Own(const std::string& placement) override;
  void Use();
  bool IsUsing() const;

  static void Reflect(engine::Reflector<ShopDataZ>& r);
};
