/*
 * Defines a booster as a data record with a paired effect: Boost applies it to the player and
 * RemoveBoost undoes it. The shield booster fills in the pair by switching the player's shield.
 */
#pragma once
// Boosters: timed effects on the player, offered for rewarded adverts.
#include <cstdint>
#include <string>

#include "engine/content/reflector.h"
#include "game/flow/data/base_data.h"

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
