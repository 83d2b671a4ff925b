/*
 * Kills the player on contact in two ways. TrapZ can log the hit, then plays its sound, calls Die,
 * spawns its effect and may switch its own object off until a replay. HiddenTrapZ keeps its effect
 * object hidden until it strikes, and does nothing while isActive is false.
 */
#include "game/level/trap_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"
#include "services/analytics/analytics_logger.h"

void TrapZ::Reflect(engine::Reflector<TrapZ>& r) {
  r.Base<PlayerTriggerZ>()
      .Field("effect", &TrapZ::effect)
      .Field("effectSound", &TrapZ::effectSound)
      .Field("spawnEffectAtPlayer", &TrapZ::spawnEffectAtPlayer)
      .Field("disapearAfterAffect", &TrapZ::disapearAfterAffect)
      .Field("trackEvent", &TrapZ::trackEvent)
      .Field("forceDie", &TrapZ::forceDie)
      .Field("stringEventName", &TrapZ::stringEventName);
}

void TrapZ::Start() {
  // Only a replay from the checkpoint brings a spent trap back; an in-place revive does not.
  Listen(GameplayManagerZ::OnReplay, [this] {
    // The spent trap is inactive at this point, so this relies on the listener still being called
    // then.
    if (disapearAfterAffect) gameObject().SetActive(true);
  });
}

void TrapZ::OnPlayerEnter(PlayerZ& player) {
  if (trackEvent) {
    // stringEventName is only a label for the log line and the event, and plays no part unless
    // trackEvent is set.
    engine::Log::Info("[Trap] " + stringEventName);
    if (auto* logger = API::LogEvent::AnalyticsLogger::Ins())
      logger->LogEvent("trigger_trap", {"location", stringEventName});
  }
  if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(effectSound);
  // The two flags are opposites: forceDie gives Die(false, true), otherwise the call is Die(true,
  // false), the same as in HiddenTrapZ.
  player.Die(!forceDie, forceDie);
  if (effect) {
    const engine::Vector3 at =
        spawnEffectAtPlayer ? player.transform().position() : transform().position();
    KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(effect, at);
  }
  if (disapearAfterAffect) gameObject().SetActive(false);
}

void HiddenTrapZ::Start() {
  if (engine::GameObject* fx = effect.Get()) fx->SetActive(false);
}

void HiddenTrapZ::OnPlayerEnter(PlayerZ& player) {
  if (!isActive) return;
  if (engine::GameObject* fx = effect.Get()) fx->SetActive(true);
  player.Die(true, false);
}
