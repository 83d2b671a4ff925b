#pragma once
// Counts how many players reach a spot of a level ("player_enter" with its location).
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "game/player/player_trigger_interfaces.h"

class PlayerEnterTrackingZ : public engine::Component, public IPlayerEnterTriggerZ {
 public:
  std::string eventName;

  void OnPlayerEnter(PlayerZ& player) override;
  static void Reflect(engine::Reflector<PlayerEnterTrackingZ>& r) {
    r.Field("eventName", &PlayerEnterTrackingZ::eventName);
  }
};
