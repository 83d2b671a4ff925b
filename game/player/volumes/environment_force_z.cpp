/*
 * Adds to the player's envForce on each physics step of contact, so constForce works as an
 * acceleration scaled by the step.
 */
#include "game/player/volumes/environment_force_z.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/player/player_z.h"
#include "game/player/volumes/volume_player.h"

void EnvironmentForceZ::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  PlayerZ* p = VolumePlayer();
  if (!p) return;
  // With constForce 10 and a step of 0.02 s, one call adds 0.2 along the forward axis.
  p->AddEnvForce(transform().forward() * constForce * engine::Time::fixedDeltaTime());
  // Clears only the vertical charVelocity; the push in envForce stays.
  if (removePlayerGravity) p->RemoveGravity();
}
