#pragma once
// The end of the game's road: offers to start over.
#include "game/player/volumes/player_trigger_z.h"

class TriggerRestartGame : public PlayerTriggerZ {
 public:
  void OnPlayerEnter(PlayerZ& player) override;
  static void Reflect(engine::Reflector<TriggerRestartGame>& r) { r.Base<PlayerTriggerZ>(); }
};
