#pragma once
#include "game/flow/data/locked_feature_data.h"

class RoomDataZ : public LockedFeatureData {
 public:
  bool ShowSpeedBooster = false;  // the speed booster may be offered here

  // Logs "reach_room" (room_id, view), then unlocks.
  void Reach();

  static void Reflect(engine::Reflector<RoomDataZ>& r) {
    r.Base<LockedFeatureData>().Field("ShowSpeedBooster", &RoomDataZ::ShowSpeedBooster);
  }
};
