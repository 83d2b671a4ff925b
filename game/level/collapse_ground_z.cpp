/*
 * Runs a floor through one cycle: touch, optional shake, collapse and return. Entering the
 * trigger, landing and standing lead to the same method, and isCollapsed lets only the first of
 * them through until Respawn clears it. With a 1 s shake and a 4 s respawn time, the floor is back
 * about 5 s after the touch. Without autoRespawn it stays down until a replay.
 */
#include "game/level/collapse_ground_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/level/toggler_z.h"

void CollapseGroundZ::Reflect(engine::Reflector<CollapseGroundZ>& r) {
  r.Base<PlayerTriggerZ>()
      .Field("toggler", &CollapseGroundZ::toggler)
      .Field("autoRespawn", &CollapseGroundZ::autoRespawn)
      .Field("timeRespawn", &CollapseGroundZ::timeRespawn)
      .Field("shakeBeforeCollapse", &CollapseGroundZ::shakeBeforeCollapse)
      .Field("timeShake", &CollapseGroundZ::timeShake)
      .Field("shakeStrength", &CollapseGroundZ::shakeStrength)
      .Field("vibrato", &CollapseGroundZ::vibrato)
      .Field("collapseSound", &CollapseGroundZ::collapseSound);
}

void CollapseGroundZ::Start() {
  if (TogglerZ* t = toggler.Get()) t->SetState(false);
  Listen(GameplayManagerZ::OnReplay, [this] { Respawn(); });
}

void CollapseGroundZ::OnDestroy() {
  // Both tweens call back into this object, so they must not outlive it.
  shakeTween.Kill();
  respawnTween.Kill();
}

void CollapseGroundZ::OnPlayerEnter(PlayerZ& player) { OnPlayerLanded(player); }

void CollapseGroundZ::OnPlayerLanded(PlayerZ&) {
  if (isCollapsed) return;
  isCollapsed = true;
  if (!shakeBeforeCollapse) {
    Collapse();
    return;
  }
  shakeTween.Kill();
  // Saved before the shake moves the floor, for Respawn to put it back.
  restPosition_ = transform().localPosition();
  shakeTween = engine::TweenSystem::Current()
                   .ShakePosition(transform(), timeShake, shakeStrength, vibrato, 90, true)
                   .SetEase(engine::Ease::Linear)
                   .SetTarget(this)
                   .OnComplete([this] { Collapse(); });
}

void CollapseGroundZ::Collapse() {
  if (TogglerZ* t = toggler.Get()) t->Open();
  if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(collapseSound);
  if (!autoRespawn) return;
  respawnTween.Kill();
  // On a tween rather than a task: the toggler may hide this very object.
  respawnTween = engine::TweenSystem::Current()
                     .DelayedCall(
                         timeRespawn, [this] { Respawn(); }, true)
                     .SetTarget(this);
}

void CollapseGroundZ::Respawn() {
  isCollapsed = false;
  // A shake cut short would leave the floor off its place.
  if (shakeTween.IsActive()) transform().SetLocalPosition(restPosition_);
  // Killed only after the check above, which has to see whether the shake was still running.
  // Killing the delayed call as well keeps a replay from being followed by a second respawn.
  shakeTween.Kill();
  respawnTween.Kill();
  if (TogglerZ* t = toggler.Get()) t->SetState(false);
}
