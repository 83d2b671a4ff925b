#include "game/enemies/goo_boss_z.h"

#include "audio/audio_manager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/tween/tween_system.h"
#include "game/enemies/rocket_bullet_z.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"
#include "kit/transform_extension.h"

void GooBossZ::Reflect(engine::Reflector<GooBossZ>& r) {
  r.Field("areaTrigger", &GooBossZ::areaTrigger)
      .Field("launchPoint", &GooBossZ::launchPoint)
      .Field("model", &GooBossZ::model)
      .Field("launchDelayer", &GooBossZ::launchDelayer)
      .Field("gooBall", &GooBossZ::gooBall)
      .Field("launchSound", &GooBossZ::launchSound)
      .Field("monsterAnimator", &GooBossZ::monsterAnimator);
}

void GooBossZ::Start() {
  if (PlayerTriggerAreaZ* area = areaTrigger.Get()) {
    Listen(area->OnTriggerPlayerEnter, [this](PlayerZ* p) { player_ = p; });
    Listen(area->OnTriggerPlayerExit, [this](PlayerZ*) { player_ = nullptr; });
  }
  Listen(PlayerZ::OnRevive, [this] {
    engine::Transform* m = model.Get();
    if (!m) return;
    turnTween_.Kill();
    turnTween_ = engine::TweenSystem::Current().Rotate(*m, engine::Vector3(0, 180, 0), 0.5f);
  });
}

void GooBossZ::Update() {
  // Desktop test shortcut: rapid fire.
  if (engine::Engine::Current().input().GetKeyDown(engine::Key::R)) launchDelayer.timeDelay = 0.2f;
  PlayerZ* player = player_.Get();
  // The timer is asked only here, so a full period after the last launch the first ball flies
  // as soon as the player comes in.
  if (!player || player->IsInvincible || !player->IsAlive || !launchDelayer.Call()) return;
  Launch(*player);
}

void GooBossZ::Launch(PlayerZ& player) {
  if (engine::Transform* m = model.Get()) {
    turnTween_.Kill();
    KeltoExtension::TransformExtension::CharacterLook(*m, player.transform().position());
  }
  MonsterAnimatorZ* anim = monsterAnimator.Get();
  engine::Ref<GooBossZ> self(this);
  engine::Ref<PlayerZ> target(&player);
  auto hit = [self, target] {
    GooBossZ* boss = self.Get();
    if (!boss || boss->gooBall.empty()) return;
    const engine::Transform& from = boss->launchPoint ? *boss->launchPoint.Get() : boss->transform();
    auto* ball = KeltoExtension::PoolObjects::Ins()->Spawn<RocketGooBulletZ>(boss->gooBall,
                                                                             from.position());
    if (!ball) return;
    ball->Launch(target.Get(), from);
    if (boss->launchSound)
      if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(boss->launchSound);
  };
  if (!anim) {
    hit();
    return;
  }
  anim->Attack(std::move(hit), [self] {
    if (GooBossZ* boss = self.Get())
      if (MonsterAnimatorZ* a = boss->monsterAnimator.Get()) a->ChangeState(0);
  });
}
