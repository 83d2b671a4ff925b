// The turret through the real player: a touch kills at once, and the bullet flies after.
#include <gtest/gtest.h>

#include "game/enemies/basic_bullet_zoo.h"
#include "game/enemies/turret_shooter.h"
#include "kit/pool_objects.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemies_test {
namespace {

class TurretTest : public EnemyTest {};

TEST_F(TurretTest, ATouchKillsAtOnceAndTheBulletFliesToThePlayerAndBackToItsPool) {
  TurretShooter& turret = Find<TurretShooter>("Turret", "");
  Place("Turret Start");
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([&] { return !p().IsAlive; }, 3));
  Stick(0, 0);
  const Vector3 aim = p().transform().position() + Vector3(0, 1, 0);
  std::vector<BasicBulletZoo*> bullets;
  engine.world().FindObjectsOfType(bullets, false);
  ASSERT_EQ(bullets.size(), 1u) << "one shot";
  BasicBulletZoo& bullet = *bullets.front();
  EXPECT_LT(glm::distance(bullet.transform().position(), turret.shootPoint->position()), 0.5f)
      << "leaves the muzzle after the death";
  EXPECT_EQ(Events("player_die"), 1u);
  ASSERT_TRUE(RunUntil([&] { return glm::distance(bullet.transform().position(), aim) < 0.01f; }, 1));
  EXPECT_FALSE(bullet.IsInPool());
  Run(bullet.timeRecyle + 0.1);
  EXPECT_TRUE(bullet.IsInPool());
  // A dead player is not shot again.
  turret.OnPlayerEnter(p());
  EXPECT_EQ(KeltoExtension::PoolObjects::Ins()->ParkedCount("TurretBullet"), 1u);
}

}  // namespace
}  // namespace enemies_test
