/*
 * Answers a landing by throwing the player, then playing the bounce and the sound where they are
 * available. The bomb runs that same response first, then spawns its explosion at its own position
 * and switches its object off.
 */
#include "game/level/spring_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"

void SpringZ::Start() {
  anim = gameObject().GetComponentInChildren<KeltoExtension::GUI::SpringAnimation>(true);
}

void SpringZ::OnPlayerLanded(PlayerZ& player) {
  player.SupperJump(force);
  // The bounce and the sound come even when a flying player is not thrown.
  if (KeltoExtension::GUI::SpringAnimation* a = anim.Get()) a->Play();
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  if (auto* audio = KeltoExtension::AudioManager::Ins();
      audio && gm && gm->configs && gm->configs->Audio)
    audio->PlaySFX(gm->configs->Audio->Spring);
}

void SpringBombZ::Start() {
  SpringZ::Start();
  // A landing leaves the bomb inactive, and this handler is what switches it on again.
  Listen(PlayerZ::OnRevive, [this] { gameObject().SetActive(true); });
}

void SpringBombZ::OnPlayerLanded(PlayerZ& player) {
  SpringZ::OnPlayerLanded(player);
  if (explosion)
    KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
        explosion, transform().position());
  gameObject().SetActive(false);
}
