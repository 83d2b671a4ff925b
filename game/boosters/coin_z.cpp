/*
 * Takes a coin when the player touches it, then plays its sound and pays out its value.
 */
#include "game/boosters/coin_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/flow/data_manager_z.h"

void CoinZ::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !gameObject().activeSelf()) return;
  // Hidden before paying, so a second contact fails the activeSelf check above.
  gameObject().SetActive(false);
  if (collectSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(collectSound);
  if (DataManagerZ* data = DataManagerZ::Ins()) data->GetCoin(rewardValue, 1);
}
