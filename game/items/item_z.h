#pragma once
// A carried piece of an item. Only what the player needs so far; placement in hand and backpack,
// the flight into the backpack and the boss attachments come with the storage work.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "game/items/item_data_z.h"
#include "game/player/graphic/animation_types.h"

class BossZ;

class ItemZ : public engine::Component {
 public:
  ::CarryType CarryType = ::CarryType::Normal;
  ItemDataZ* Data = nullptr;
  bool Replace = false;

  // Nothing yet: attachments join with the boss work.
  void Attack(BossZ* /*boss*/) {}

  static void Reflect(engine::Reflector<ItemZ>& r) {
    r.Field("CarryType", &ItemZ::CarryType)
        .Field("Data", &ItemZ::Data)
        .Field("Replace", &ItemZ::Replace);
  }
};
