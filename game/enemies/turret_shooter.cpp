/*
 * Kills a living player on contact through a direct call to Die, so the death does not depend on
 * the bullet hitting or even being spawned.
 */
#include "game/enemies/turret_shooter.h"

#include "engine/core/transform.h"
#include "game/enemies/basic_bullet_zoo.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"

void TurretShooter::Reflect(engine::Reflector<TurretShooter>& r) {
  r.Field("bullet", &TurretShooter::bullet).Field("shootPoint", &TurretShooter::shootPoint);
}

void TurretShooter::OnPlayerEnter(PlayerZ& player) {
  if (!player.IsAlive) return;
  Shoot(player.transform().position() + engine::Vector3(0, 1, 0), {});
  player.Die(true, false);
}

void TurretShooter::Shoot(const engine::Vector3& position, std::function<void()>) {
  if (!bullet) return;
  auto* shot = KeltoExtension::PoolObjects::Ins()->Spawn<BasicBulletZoo>(
      bullet, transform().parent());
  if (!shot) return;
  const engine::Transform* from = shootPoint ? shootPoint.Get() : &transform();
  // The spawn only gave the bullet a parent, so it must be put at the muzzle before Move sends it
  // off.
  shot->transform().SetPosition(from->position());
  shot->Move(position);
}
