/*
 * Returns the gameplay manager's player, or null when either is missing, so callers must check.
 */
#include "game/player/volumes/volume_player.h"

#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"

PlayerZ* VolumePlayer() {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  return gm ? gm->player.Get() : nullptr;
}
