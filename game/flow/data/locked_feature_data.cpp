/*
 * Keeps a record's unlock and own flags in the stored settings under keys built from its ID, with
 * the Default fields standing in while nothing is stored. The plain setters only write; Unlock and
 * Own add the events and the cascade to other records.
 */
#include "game/flow/data/locked_feature_data.h"

#include "kit/stored_settings_extension.h"

namespace sse = KeltoExtension::StoredSettingsExtension;

bool LockedFeatureData::IsUnlocked() const { return sse::GetBool(UNLOCK_KEY(), DefaultUnlocked); }
void LockedFeatureData::SetIsUnlocked(bool value) const { sse::SetBool(UNLOCK_KEY(), value); }
bool LockedFeatureData::IsOwned() const { return sse::GetBool(OWNED_KEY(), DefaultOwned); }
void LockedFeatureData::SetIsOwned(bool value) const { sse::SetBool(OWNED_KEY(), value); }

void LockedFeatureData::Unlock() {
  // Stored before the event, so a listener that asks IsUnlocked already gets true.
  SetIsUnlocked(true);
  OnUnlocked.Invoke(ID);
}

void LockedFeatureData::Lock() { SetIsUnlocked(DefaultUnlocked); }

void LockedFeatureData::Own(const std::string& /*placement*/) {
  if (!IsUnlocked()) Unlock();
  UnlockNextFeatures();
  SetIsOwned(true);
  OnOwned.Invoke(ID);
}

void LockedFeatureData::UnlockNextFeatures() {
  for (LockedFeatureData* f : FeaturesToUnlock)
    if (f) f->Unlock();
  // Own is virtual, so a listed record runs its own override, with an empty placement.
  for (LockedFeatureData* f : FeaturesToOwn)
    if (f) f->Own("");
}

void LockedFeatureData::ResetData() {
  SetIsOwned(DefaultOwned);
  SetIsUnlocked(DefaultUnlocked);
}
