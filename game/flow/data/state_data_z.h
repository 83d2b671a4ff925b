#pragma once
// A per-world lock: unlocked once its item creator's item was collected.
#include "game/flow/data/locked_feature_data.h"

class StateDataZ : public LockedFeatureData {
 public:
  static void Reflect(engine::Reflector<StateDataZ>& r) { r.Base<LockedFeatureData>(); }
};
