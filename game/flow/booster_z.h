#pragma once
// Boosters: timed effects on the player, offered for rewarded adverts.
#include <cstdint>
#include <string>

#include "engine/content/reflector.h"
#include "game/flow/data/base_data.h"
#include "game/flow/data/list_base_data.h"
#include "game/flow/data/vehicle_data_z.h"

class PlayerZ;

class BoosterZ : public BaseData {
 public:
  std::string Usage;
  int32_t TimeUse = 0;  // seconds
  int32_t Price = 0;

  // RemoveBoost has to undo what Boost did, as the manager calls it when the time is up.
  virtual void Boost(PlayerZ& player) = 0;
  virtual void RemoveBoost(PlayerZ& player) = 0;

  static void Reflect(engine::Reflector<BoosterZ>& r) {
    r.Base<BaseData>()
        .Field("Usage", &BoosterZ::Usage)
        .Field("TimeUse", &BoosterZ::TimeUse)
        .Field("Price", &BoosterZ::Price);
  }
};

class ShieldBoosterZ : public BoosterZ {
 public:
  void Boost(PlayerZ& player) override;
  void RemoveBoost(PlayerZ& player) override;
  static void Reflect(engine::Reflector<ShieldBoosterZ>& r) { r.Base<BoosterZ>(); }
};

class SpeedBoosterZ : public BoosterZ {
 public:
  void Boost(PlayerZ& player) override;
  void RemoveBoost(PlayerZ& player) override;
  static void Reflect(engine::Reflector<SpeedBoosterZ>& r) { r.Base<BoosterZ>(); }
};

class DoubleJumpBoosterZ : public BoosterZ {
 public:
  void Boost(PlayerZ& player) override;
  void RemoveBoost(PlayerZ& player) override;
  static void Reflect(engine::Reflector<DoubleJumpBoosterZ>& r) { r.Base<BoosterZ>(); }
};

// Switches the player's higher jump power, which nothing else sets.
class HighJumpBoosterZ : public BoosterZ {
 public:
  void Boost(PlayerZ& player) override;
  void RemoveBoost(PlayerZ& player) override;
  static void Reflect(engine::Reflector<HighJumpBoosterZ>& r) { r.Base<BoosterZ>(); }
};

// Equips its vehicle; without one it only takes off whatever vehicle is on when it ends, so
// the manager's fly booster bounds a flying vehicle's time on game time.
class VehicleBoosterZ : public BoosterZ {
 public:
  VehicleDataZ* Vehicle = nullptr;

  void Boost(PlayerZ& player) override;
  void RemoveBoost(PlayerZ& player) override;
  static void Reflect(engine::Reflector<VehicleBoosterZ>& r) {
    r.Base<BoosterZ>().Field("Vehicle", &VehicleBoosterZ::Vehicle);
  }
};

class ListBoosterZ : public ListBaseData<BoosterZ> {
 public:
  static void Reflect(engine::Reflector<ListBoosterZ>& r) { r.Base<ListBaseData<BoosterZ>>(); }
};
