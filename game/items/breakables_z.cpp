/*
 * Holds three independent reactions: an object that vanishes with effect and sound, a chest bomb
 * that kills the player standing in it, and a fence that a car knocks over before the game
 * restarts. The bomb and the fence each guard against firing twice, since their triggers can
 * report again.
 */
#include "game/items/breakables_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"
#include "services/analytics/analytics_logger.h"

void BreakableObjectZ::Break() {
  SetBreak();
  if (!effect.empty()) {
    engine::Transform* at = effectPoint.Get();
    KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
        effect, at ? at->position() : transform().position());
  }
  if (breakSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(breakSound);
}

// Hides the object without effect or sound; Break adds those.
void BreakableObjectZ::SetBreak() { gameObject().SetActive(false); }

void ChestBombItemZ::Start() {
  // Arms the bomb at once, without waiting for a chest to open.
  if (autoActivate) Activate();
}

void ChestBombItemZ::OnPlayerStay(PlayerZ& player) {
  if (!isActivated || isExploded) return;
  // Set before the kill, so a further stay call returns at the check above.
  isExploded = true;
  player.Die(true, false);
  if (!boomEffect.empty())
    KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
        boomEffect, transform().position());
  gameObject().SetActive(false);
}

void DoorTriggerZ::OnTriggerEnter(engine::Collider& other) {
  // While the delayed ending runs, another car contact neither pushes the fences again nor starts
  // a second restart.
  if (!other.CompareTag("Car") || IsTaskRunning(ending_)) return;
  for (const auto& f : Fences) {
    engine::Rigidbody* body = f.Get();
    if (!body) continue;
    // Must come before the impulse: a kinematic body does not react to forces.
    body->SetIsKinematic(false);
    body->AddForce(engine::Vector3(0, 15, 0), engine::ForceMode::Impulse);
  }
  if (engine::Collider* c = FenceCollider.Get()) c->SetEnabled(false);
  ending_ = StartTask(EndGame());
}

engine::Task DoorTriggerZ::EndGame() {
  co_await engine::WaitRealtime(3.5f);
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins()) logger->LogEvent("Check_End_Gate");
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->RestartGame();
}
