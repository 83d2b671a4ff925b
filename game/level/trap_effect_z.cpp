/*
 * Polls delayCaller each frame and, on a beat, plays the effect, shows the trap object and
 * schedules hiding it.
 */
#include "game/level/trap_effect_z.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_system.h"

void TrapEffectZ::Update() {
  if (!delayCaller.Call()) return;
  if (engine::ParticleSystem* fx = trapEffect.Get()) fx->Play();
  if (engine::GameObject* trap = trapObject.Get()) trap->SetActive(true);
  // A pooled tween rather than a task: a beat costs no allocation.
  hideTween_.Kill();
  // Each strike restarts the countdown: with a beat of 2 seconds, the hide due at 3 is replaced
  // and the trap stays visible.
  hideTween_ = engine::TweenSystem::Current()
                   .DelayedCall(
                       kShowTime,
                       [this] {
                         if (engine::GameObject* trap = trapObject.Get()) trap->SetActive(false);
                       },
                       true)
                   .SetTarget(this);
}
