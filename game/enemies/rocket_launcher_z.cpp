/*
 * Spawns a pooled rocket at the launch point, hands it the boss to home on, and plays the launch
 * sound only if the pool really gave a rocket.
 */
#include "game/enemies/rocket_launcher_z.h"

#include "audio/audio_manager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/enemies/rocket_bullet_z.h"
#include "kit/pool_objects.h"

void RocketLauncherZ::Reflect(engine::Reflector<RocketLauncherZ>& r) {
  r.Base<ItemAttachmentZ>()
      .Field("launchPoint", &RocketLauncherZ::launchPoint)
      .Field("launchDelayer", &RocketLauncherZ::launchDelayer)
      .Field("rocket", &RocketLauncherZ::rocket)
      .Field("launchSound", &RocketLauncherZ::launchSound);
}

void RocketLauncherZ::Attack(BossZ* boss) {
  // Desktop test shortcut: rapid fire.
  if (engine::Engine::Current().input().GetKeyDown(engine::Key::R)) launchDelayer.timeDelay = 0.2f;
  // The delayer is asked last, so calls without a boss or a rocket template never reach it.
  if (!boss || rocket.empty() || !launchDelayer.Call()) return;
  // Without a launch point the launcher's own transform serves as the muzzle.
  const engine::Transform& from = launchPoint ? *launchPoint.Get() : transform();
  auto* shot =
      KeltoExtension::PoolObjects::Ins()->Spawn<RocketBulletZ>(rocket, from.position());
  if (!shot) return;
  shot->Launch(boss, from);
  if (launchSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(launchSound);
}
