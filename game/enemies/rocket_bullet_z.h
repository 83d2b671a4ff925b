#pragma once
// Homing projectiles: the launcher's rocket, which climbs, then glides down onto the boss's
// attack point and takes one hit point; and the goo boss's ball, which homes on where the
// player stood at the launch and splashes there or on whatever it touches first.
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "kit/recyclable_object.h"

class BossZ;
class PlayerZ;

// A speed that grows from its start value to its maximum while the projectile flies.
struct RocketSpeedConfig {
  float StartValue = 5;
  float MaxValue = 20;
  float IncreaseSpeed = 10;
  float CurrentValue = 5;

  void Reset() { CurrentValue = StartValue; }
  // By IncreaseSpeed x frame time, never past MaxValue.
  void Increase();

  static void Reflect(engine::Reflector<RocketSpeedConfig>& r) {
    r.Field("StartValue", &RocketSpeedConfig::StartValue)
        .Field("MaxValue", &RocketSpeedConfig::MaxValue)
        .Field("IncreaseSpeed", &RocketSpeedConfig::IncreaseSpeed)
        .Field("CurrentValue", &RocketSpeedConfig::CurrentValue);
  }
};

// What the rocket and the goo ball share: the climb, the speeds and the turn towards a point.
class HomingBulletZ : public KeltoExtension::RecyclableObject {
 public:
  RocketSpeedConfig moveSpeed, rotationSpeed;
  float lifeTime = 10;  // data only
  float damageRange = 0.6f;
  float startHeight = 2;
  float startHeightOffset = 1;
  float leftTargetHeightSpeed = 2;
  engine::TemplateRef damageEffect;
  engine::AudioClip* explodeSound = nullptr;
  float timeLaunch = 0;
  bool isLaunched = false;
  float targetHeight = 0;
  bool reachTargetHeight = false;

  static void Reflect(engine::Reflector<HomingBulletZ>& r);

 protected:
  void Begin(const engine::Transform& shootPoint);
  // One frame of flight towards (target x, aimed height, target z).
  void Fly(const engine::Vector3& target);
  // The climb is over once the rocket comes within 0.3 of its height.
  void CheckHeight();
  void PlayExplodeSound() const;
  void SpawnEffect() const;
};

class RocketBulletZ : public HomingBulletZ {
 public:
  engine::Ref<BossZ> attackingBoss;

  void Launch(BossZ* boss, const engine::Transform& shootPoint);
  void Update() override;
  void OnRecycled() override { isLaunched = false; }

  static void Reflect(engine::Reflector<RocketBulletZ>& r);

 private:
  void Explode();
};

class RocketGooBulletZ : public HomingBulletZ {
 public:
  engine::Ref<PlayerZ> attackingBoss;  // the target player
  engine::Vector3 followPoint{0};

  void Launch(PlayerZ* player, const engine::Transform& shootPoint);
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnRecycled() override;
  void OnDestroy() override { recycleTween_.Kill(); }

  static void Reflect(engine::Reflector<RocketGooBulletZ>& r);

 private:
  void Explode(bool withSound);
  engine::Tween recycleTween_;
};
