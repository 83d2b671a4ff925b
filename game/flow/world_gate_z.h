#pragma once
// Unlocks another world and loads it behind a flash, on every entry.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/player/player_trigger_interfaces.h"

class WorldDataZ;

class WorldGateZ : public engine::Component, public IPlayerEnterTriggerZ {
 public:
  WorldDataZ* worldData = nullptr;

  // Raised on each entry, before the load (the autopilot ends a world's last room on it).
  static inline engine::Event<WorldDataZ*> OnEntered;

  static void Reflect(engine::Reflector<WorldGateZ>& r);
  void OnPlayerEnter(PlayerZ& player) override;
};
