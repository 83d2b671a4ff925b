#include "game/enemies/rocket_bullet_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_system.h"
#include "game/enemies/boss_z.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"

using engine::Vector3;

void RocketSpeedConfig::Increase() {
  CurrentValue = std::min(MaxValue, CurrentValue + IncreaseSpeed * engine::Time::deltaTime());
}

void HomingBulletZ::Reflect(engine::Reflector<HomingBulletZ>& r) {
  r.Base<KeltoExtension::RecyclableObject>()
      .Field("moveSpeed", &HomingBulletZ::moveSpeed)
      .Field("rotationSpeed", &HomingBulletZ::rotationSpeed)
      .Field("lifeTime", &HomingBulletZ::lifeTime)
      .Field("damageRange", &HomingBulletZ::damageRange)
      .Field("startHeight", &HomingBulletZ::startHeight)
      .Field("startHeightOffset", &HomingBulletZ::startHeightOffset)
      .Field("leftTargetHeightSpeed", &HomingBulletZ::leftTargetHeightSpeed)
      .Field("damageEffect", &HomingBulletZ::damageEffect)
      .Field("explodeSound", &HomingBulletZ::explodeSound);
}

void HomingBulletZ::Begin(const engine::Transform& shootPoint) {
  transform().SetRotation(shootPoint.rotation());
  timeLaunch = engine::Time::time();
  isLaunched = true;
  targetHeight = transform().position().y + startHeight;
  reachTargetHeight = false;
  moveSpeed.Reset();
  rotationSpeed.Reset();
}

void HomingBulletZ::CheckHeight() {
  if (reachTargetHeight || std::abs(transform().position().y - targetHeight) >= 0.3f) return;
  reachTargetHeight = true;
  targetHeight += startHeightOffset;
}

void HomingBulletZ::Fly(const Vector3& target) {
  const float dt = engine::Time::deltaTime();
  moveSpeed.Increase();
  rotationSpeed.Increase();
  engine::Transform& t = transform();
  t.SetPosition(t.position() + t.forward() * (moveSpeed.CurrentValue * dt));
  float aimHeight = targetHeight + startHeightOffset;
  if (reachTargetHeight) {
    targetHeight += (target.y - targetHeight) * std::clamp(leftTargetHeightSpeed * dt, 0.0f, 1.0f);
    aimHeight = targetHeight;
  }
  const Vector3 dir = Vector3(target.x, aimHeight, target.z) - t.position();
  const float length = glm::length(dir);
  if (length < 1e-5f) return;
  const Vector3 forward = dir / length;
  // Straight up or down the usual up is undefined; any sideways up will do there.
  const Vector3 up = std::abs(forward.y) > 0.999f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  engine::Quaternion look = glm::quatLookAtLH(forward, up);
  engine::Quaternion from = t.rotation();
  if (glm::dot(from, look) < 0) look = -look;
  const float f = std::clamp(rotationSpeed.CurrentValue * dt, 0.0f, 1.0f);
  t.SetRotation(glm::normalize(glm::lerp(from, look, f)));
}

void HomingBulletZ::PlayExplodeSound() const {
  if (explodeSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(explodeSound);
}

void HomingBulletZ::SpawnEffect() const {
  if (damageEffect.empty()) return;
  KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
      damageEffect, transform().position());
}

// --- Rocket ----------------------------------------------------------------------------------

void RocketBulletZ::Reflect(engine::Reflector<RocketBulletZ>& r) { r.Base<HomingBulletZ>(); }

void RocketBulletZ::Launch(BossZ* boss, const engine::Transform& shootPoint) {
  attackingBoss = boss;
  Begin(shootPoint);
}

void RocketBulletZ::Update() {
  if (!isLaunched) return;
  CheckHeight();
  BossZ* boss = attackingBoss.Get();
  if (!boss || !boss->IsAlive) {
    isLaunched = false;
    Recycle();
    return;
  }
  const Vector3 target = boss->AimPosition();
  if (glm::distance(transform().position(), target) <= damageRange) {
    boss->TakeDamage();
    Explode();
    return;
  }
  Fly(target);
}

void RocketBulletZ::Explode() {
  isLaunched = false;
  PlayExplodeSound();
  Recycle();
  SpawnEffect();
}

// --- Goo ball --------------------------------------------------------------------------------

void RocketGooBulletZ::Reflect(engine::Reflector<RocketGooBulletZ>& r) { r.Base<HomingBulletZ>(); }

void RocketGooBulletZ::Launch(PlayerZ* player, const engine::Transform& shootPoint) {
  attackingBoss = player;
  followPoint = player ? player->transform().position() : transform().position();
  recycleTween_.Kill();
  Begin(shootPoint);
}

void RocketGooBulletZ::Update() {
  if (!isLaunched) return;
  CheckHeight();
  const PlayerZ* player = attackingBoss.Get();
  if (!player || !player->IsAlive) {
    isLaunched = false;
    Recycle();
    return;
  }
  if (glm::distance(transform().position(), followPoint) <= damageRange) {
    Explode(false);
    return;
  }
  Fly(followPoint);
}

void RocketGooBulletZ::OnTriggerEnter(engine::Collider& other) {
  // The player's own body lets it through; volumes (areas, zones) are not things to splash on.
  if (!isLaunched || other.isTrigger() || other.gameObject().CompareTag("Player")) return;
  Explode(true);
}

void RocketGooBulletZ::Explode(bool withSound) {
  isLaunched = false;
  if (withSound) PlayExplodeSound();
  SpawnEffect();
  engine::Ref<RocketGooBulletZ> self(this);
  recycleTween_ = engine::TweenSystem::Current().DelayedCall(
      0.2f, [self] {
        if (self) self->Recycle();
      },
      true);
}

void RocketGooBulletZ::OnRecycled() {
  isLaunched = false;
  recycleTween_.Kill();
}
