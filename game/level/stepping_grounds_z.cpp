/*
 * Reacts to landings by switching objects off or killing the player. In the chain a landing counts
 * only while the ground is activated, and it passes the activation on, so obstacles go in chain
 * order.
 */
#include "game/level/stepping_grounds_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"

void DisableObjectGroundZ::Active(bool active) {
  isActivated_ = active && target && nextGround;
  if (engine::GameObject* fx = effect.Get()) fx->SetActive(isActivated_);
}

void DisableObjectGroundZ::Start() { Active(defaultActive); }

void DisableObjectGroundZ::OnPlayerLanded(PlayerZ&) {
  if (!isActivated_) return;
  if (engine::GameObject* t = target.Get()) t->SetActive(false);
  if (engine::GameObject* fx = effect.Get()) fx->SetActive(false);
  // Cleared before the next ground is activated, so a repeated landing here does nothing until
  // something activates this ground again.
  isActivated_ = false;
  if (DisableObjectGroundZ* next = nextGround.Get()) next->Active(true);
}

void DisapearGroundZ::OnPlayerLanded(PlayerZ&) {
  if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(sound);
  if (disapearEffect)
    KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
        disapearEffect, transform().position());
  gameObject().SetActive(false);
}

void TrapGroundZ::OnPlayerLanded(PlayerZ& player) { player.Die(true, false); }

bool TrapGroundZ::IsSkipPlayerLanded(PlayerZ& player) { return !player.IsInvincible; }
