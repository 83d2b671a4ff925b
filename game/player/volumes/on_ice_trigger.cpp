/*
 * Raises the player's isOnIce flag while it stays inside and clears it on exit.
 */
#include "game/player/volumes/on_ice_trigger.h"

#include "engine/physics/collider.h"
#include "game/player/player_z.h"
#include "game/player/volumes/volume_player.h"

void OnIceTrigger::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  // Set on every stay step, so where two ice volumes overlap, the one still occupied raises the
  // flag again after the other's exit clears it.
  if (PlayerZ* p = VolumePlayer()) p->isOnIce = true;
}

void OnIceTrigger::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (PlayerZ* p = VolumePlayer()) p->isOnIce = false;
}
