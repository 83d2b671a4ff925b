/*
 * Filters contacts by the Player tag and passes the PlayerZ found on the colliding object to the
 * subclass's OnPlayerEnter.
 */
#include "game/player/volumes/player_trigger_z.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/player/player_z.h"

void PlayerTriggerZ::Awake() { mainCollider = GetComponent<engine::Collider>(); }

void PlayerTriggerZ::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  // A tagged object without a PlayerZ is ignored.
  if (auto* player = other.gameObject().GetComponent<PlayerZ>()) OnPlayerEnter(*player);
}
