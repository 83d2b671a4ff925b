/*
 * Kills a player who lands on the armed trap at once, while the jaws close over the next frames in
 * a task of their own. With the times set in the header, the trap disarms about 0.25 s after the
 * landing and arms again about 3 s later, once the jaws are open. Landings while it is disarmed do
 * nothing.
 */
#include "game/level/bear_trap.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/player/player_z.h"
#include "kit/quaternion_extension.h"

void BearTrap::OnPlayerLanded(PlayerZ& player) {
  if (!trapActivate) return;
  // Still armed while it snaps: every landing in that time starts one more snap alongside.
  StartTask(Snap());
  player.Die(true, false);
}

bool BearTrap::IsSkipPlayerLanded(PlayerZ& player) { return !player.IsInvincible; }

engine::Task BearTrap::Snap() {
  co_await RotateJaws(90, kSnapTime);
  trapActivate = false;
  // The wait before re-arming runs alongside the reopening.
  co_await RotateJaws(0, kReopenTime);
  trapActivate = true;
}

engine::Task BearTrap::RotateJaws(float angle, float duration) {
  using KeltoExtension::QuaternionExtension::Lerp;
  const engine::Ref<engine::Transform> jaws[2] = {trapPart1, trapPart2};
  engine::Quaternion start[2];
  for (int i = 0; i < 2; ++i)
    if (engine::Transform* jaw = jaws[i].Get()) start[i] = jaw->rotation();
  const engine::Quaternion target[2] = {engine::math::Euler({angle, 0, 0}),
                                        engine::math::Euler({-angle, 0, 0})};
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += engine::Time::deltaTime();
    for (int i = 0; i < 2; ++i)
      if (engine::Transform* jaw = jaws[i].Get())
        jaw->SetRotation(Lerp(start[i], target[i], elapsed / duration));
    co_await engine::NextFrame();
  }
  // The last step can overshoot, for example 0.26 / 0.25 = 1.04, so the jaws are set to the exact
  // target at the end.
  for (int i = 0; i < 2; ++i)
    if (engine::Transform* jaw = jaws[i].Get()) jaw->SetRotation(target[i]);
}
