/*
 * Stores a skin's unlock progress as one number per skin ID and compares it with the record's
 * total. Reaching the total only makes CanUnlock true; unlocking is a separate call.
 */
#include "game/flow/data/skin_data_z.h"

#include "engine/store/store.h"

int SkinDataZ::UnlockProgress() const { return engine::Prefs::GetInt(PROGRESS_KEY(), 0); }
void SkinDataZ::SetUnlockProgress(int value) const { engine::Prefs::SetInt(PROGRESS_KEY(), value); }

float SkinDataZ::UnlockPercent() const {
  return static_cast<float>(UnlockProgress()) / static_cast<float>(TotalUnlockProgress);
}

bool SkinDataZ::CanUnlock() const { return UnlockProgress() >= TotalUnlockProgress; }
