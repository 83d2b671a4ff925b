#pragma once
// An area that tells its listeners (guards, bosses) when the player comes and goes.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/player/player_trigger_interfaces.h"

class PlayerTriggerAreaZ : public engine::Component,
                           public IPlayerEnterTriggerZ,
                           public IPlayerExitTriggerZ {
 public:
  engine::Event<PlayerZ*> OnTriggerPlayerEnter;
  engine::Event<PlayerZ*> OnTriggerPlayerExit;

  void OnPlayerEnter(PlayerZ& player) override { OnTriggerPlayerEnter(&player); }
  void OnPlayerExit(PlayerZ& player) override { OnTriggerPlayerExit(&player); }
  static void Reflect(engine::Reflector<PlayerTriggerAreaZ>&) {}
};
