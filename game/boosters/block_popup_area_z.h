#pragma once
// An area in which no falling-speed fall-help offer opens (and a hard landing does not kill):
// counted in the booster manager, so nested and overlapping areas add up.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "game/player/player_trigger_interfaces.h"

class BlockPopupAreaZ : public engine::Component,
                        public IPlayerEnterTriggerZ,
                        public IPlayerExitTriggerZ {
 public:
  void OnPlayerEnter(PlayerZ& player) override;
  void OnPlayerExit(PlayerZ& player) override;
  static void Reflect(engine::Reflector<BlockPopupAreaZ>&) {}
};
