/*
 * Makes the player's transform a child of this zone on entry and leaves it to the gameplay manager
 * to restore the parent on exit.
 */
#include "game/player/volumes/moving_zone_z.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"
#include "game/player/volumes/volume_player.h"

void MovingZoneZ::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  // The carrier is optional: without one the player is still parented.
  if (BirdMove* bird = birdMove.Get()) bird->Move();
  if (PlayerZ* p = VolumePlayer()) p->transform().SetParent(&transform(), true);
}

void MovingZoneZ::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->ResetPlayerParent();
}
