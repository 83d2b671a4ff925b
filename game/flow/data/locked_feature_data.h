#pragma once
// A record with stored unlock and own flags. Owning cascades: unlock self, unlock the listed
// features, own the listed features (recursively, no cycle guard), mark owned, raise OnOwned.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/flow/data/base_data.h"

class LockedFeatureData : public BaseData {
 public:
  bool DefaultUnlocked = false;
  bool DefaultOwned = false;
  std::vector<LockedFeatureData*> FeaturesToUnlock;
  std::vector<LockedFeatureData*> FeaturesToOwn;

  static inline engine::Event<std::string> OnUnlocked;  // record ID
  static inline engine::Event<std::string> OnOwned;     // record ID

  std::string UNLOCK_KEY() const { return "FEATURE_UNLOCKED_" + ID; }
  std::string OWNED_KEY() const { return "FEATURE_OWNED_" + ID; }

  // Read afresh from the stored settings; the setters raise no events.
  bool IsUnlocked() const;
  void SetIsUnlocked(bool value) const;
  bool IsOwned() const;
  void SetIsOwned(bool value) const;

  // Raises OnUnlocked every time, also when already unlocked.
  void Unlock();
  // Back to DefaultUnlocked.
  void Lock();
  // `placement` is for callers' bookkeeping only.
  virtual void Own(const std::string& placement);
  void UnlockNextFeatures();
  virtual void ResetData();

  static void Reflect(engine::Reflector<LockedFeatureData>& r) {
    r.Base<BaseData>()
        .Field("DefaultUnlocked", &LockedFeatureData::DefaultUnlocked)
        .Field("DefaultOwned", &LockedFeatureData::DefaultOwned)
        .Field("FeaturesToUnlock", &LockedFeatureData::FeaturesToUnlock)
        .Field("FeaturesToOwn", &LockedFeatureData::FeaturesToOwn);
  }
};
