/*
 * Sorts contacts by tag. The camera's collider toggles the manager's screen effect; the
 * water-level collider plays a clip on entry, keeps swimming on at every stay step and ends it on
 * exit.
 */
#include "game/player/volumes/under_water_trigger.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/flow/app_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "gui/base_gui.h"
#include "game/player/player_z.h"
#include "game/player/volumes/volume_player.h"

namespace {

void ShowWaterEffect(bool on) {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  if (engine::GameObject* effect = gm ? gm->waterEffect.Get() : nullptr) effect->SetActive(on);
}

}  // namespace

// The effect belongs to the gameplay manager, so each water body hides the same object at its
// start.
void UnderWaterTrigger::Start() { ShowWaterEffect(false); }

void UnderWaterTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("WaterLevel") || !waterClip) return;
  if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(waterClip);
}

void UnderWaterTrigger::OnTriggerStay(engine::Collider& other) {
  if (other.CompareTag("MainCamera")) {
    ShowWaterEffect(true);
    return;
  }
  if (!other.CompareTag("WaterLevel")) return;
  PlayerZ* p = VolumePlayer();
  // Tested at every stay step, so a player who leaves a ladder or stops flying inside the water
  // begins to swim without having to enter again.
  if (!p || p->IsClimbingLadder || p->IsFlying()) return;
  if (AppManagerZ* app = AppManagerZ::Ins(); app && app->playGUI)
    PlayerZ::OnToggleSwimControls(true);
  p->IsSwimming = true;
}

void UnderWaterTrigger::OnTriggerExit(engine::Collider& other) {
  if (other.CompareTag("MainCamera")) {
    ShowWaterEffect(false);
    return;
  }
  if (!other.CompareTag("WaterLevel")) return;
  if (PlayerZ* p = VolumePlayer()) {
    p->OffSwimming();
    p->SupperJump(kSurfaceJump);
  }
}
