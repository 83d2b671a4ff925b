/*
 * Holds the tunables as plain fields whose built-in defaults apply until content or the remote
 * configuration overwrites them.
 */
#pragma once
// Tunables the remote configuration overrides.
#include <cstdint>

#include "engine/content/reflector.h"
#include "kit/singleton.h"

class AppRemoteDatasZ : public KeltoExtension::Singleton<AppRemoteDatasZ> {
 public:
  bool UseRate = true;
  int32_t ThemeID = 0;
  int32_t LevelShowRate = 2;
  int32_t LevelShowInter = 2;
  float TimeDelayShowFlyVehicle = 30;
  float TimeDelayShowFlyVehicleIncrease = 30;

  static void Reflect(engine::Reflector<AppRemoteDatasZ>& r);
  void Start() override;

 protected:
  void SetUp() override;

 private:
  void BindRemote();
  // True once the fields are handed to the manager.
  bool bound_ = false;
};
