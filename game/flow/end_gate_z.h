#pragma once
// The last room's gate: offers to restart the whole game.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/player/player_trigger_interfaces.h"

class EndGateZ : public engine::Component, public IPlayerEnterTriggerZ {
 public:
  // Raised on each entry (the autopilot ends the last room on it).
  static inline engine::Event<> OnEntered;

  static void Reflect(engine::Reflector<EndGateZ>&) {}
  void OnPlayerEnter(PlayerZ& player) override;
};
