#include "game/level/trap_effect_z.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

void TrapEffectZ::Update() {
  if (!delayCaller.Call()) return;
  if (engine::ParticleSystem* fx = trapEffect.Get()) fx->Play();
  if (engine::GameObject* trap = trapObject.Get()) trap->SetActive(true);
  StartTask(HideLater());
}

engine::Task TrapEffectZ::HideLater() {
  co_await engine::WaitRealtime(kShowTime);
  if (engine::GameObject* trap = trapObject.Get()) trap->SetActive(false);
}
