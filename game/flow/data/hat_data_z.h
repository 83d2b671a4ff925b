/*
 * Adds to a shop record the slot a hat takes and the template of its model.
 */
#pragma once
#include "engine/content/template_ref.h"
#include "game/flow/data/hat_slot.h"
#include "game/flow/data/shop_data_z.h"

class HatDataZ : public ShopDataZ {
 public:
  // Stays Hat unless content sets another slot.
  HatSlot Slot = HatSlot::Hat;
  engine::TemplateRef ModelTemplate;  // pooled object

  static void Reflect(engine::Reflector<HatDataZ>& r) {
    r.Base<ShopDataZ>()
        .Field("Slot", &HatDataZ::Slot)
        .Field("ModelTemplate", &HatDataZ::ModelTemplate);
  }
};
