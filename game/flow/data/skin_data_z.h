/*
 * Adds a character model and gradual unlocking to a shop record. The total is part of the record,
 * while the progress is stored per player under a key made from the skin's ID.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/content/template_ref.h"
#include "game/flow/data/shop_data_z.h"

class SkinDataZ : public ShopDataZ {
 public:
  engine::TemplateRef ModelTemplate;  // character model
  // With a total of 5 and a progress of 3, UnlockPercent gives 0.6 and CanUnlock is false.
  int32_t TotalUnlockProgress = 0;

  std::string PROGRESS_KEY() const { return "get_skin_progress_" + ID; }
  int UnlockProgress() const;
  void SetUnlockProgress(int value) const;
  float UnlockPercent() const;  // progress / total
  bool CanUnlock() const;       // progress >= total

  static void Reflect(engine::Reflector<SkinDataZ>& r) {
    r.Base<ShopDataZ>()
        .Field("ModelTemplate", &SkinDataZ::ModelTemplate)
        .Field("TotalUnlockProgress", &SkinDataZ::TotalUnlockProgress);
  }
};
