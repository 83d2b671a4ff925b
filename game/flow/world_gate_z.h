#pragma once
// Unlocks another world and loads it behind a flash, on every entry.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "game/player/player_trigger_interfaces.h"

class WorldDataZ;

class WorldGateZ : public engine::Component, public IPlayerEnterTriggerZ {
 public:
  WorldDataZ* worldData = nullptr;

  static void Reflect(engine::Reflector<WorldGateZ>& r);
  void OnPlayerEnter(PlayerZ& player) override;
};
