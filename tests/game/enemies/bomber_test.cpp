// The bomber through the real player: how each chase ends, and a second life after a replay.
#include <gtest/gtest.h>

#include "game/flow/gameplay_manager_z.h"
#include "kit/pool_objects.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemies_test {
namespace {

// One chase from the wait point, and how the player stands it.
struct ChaseCase {
  const char* name;
  bool shieldInChase;  // the player turns invincible once the bomber runs
  bool stuck;          // the bomber cannot move (it never reaches the player)
  bool playerDies;
  double maxSeconds;  // by when it has blown up, from the start of the chase
};

class BomberChaseTest : public EnemyTest, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(BomberChaseTest, EndsInOneExplosion) {
  const ChaseCase& c = GetParam();
  BomberBotZ& bomber = Bomber();
  engine::GameObject& bot = bomber.gameObject();
  engine::GameObject* warning = bomber.Warning.Get();
  ASSERT_TRUE(warning->activeSelf()) << "the sign shows while it waits";
  if (c.stuck) bomber.AgentController->SetSpeed(0);
  Place("Bomber Start");
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([&] { return In<BomberChaseStateZ>(bomber); }, 3));
  Stick(0, 0);
  const float started = engine::Time::time();
  EXPECT_FALSE(warning->activeSelf());
  if (c.shieldInChase) {
    Frames(5);
    p().ToggleShield(true);
  }
  ASSERT_TRUE(RunUntil([&] { return !bot.activeSelf(); }, c.maxSeconds)) << "hidden once it blew";
  const float took = engine::Time::time() - started;
  if (c.stuck) {
    EXPECT_NEAR(took, bomber.TimeExplode, 0.1f);
  }
  if (c.shieldInChase) {
    EXPECT_LT(took, 0.2f) << "at once";
  }
  Frames(2);
  EXPECT_EQ(p().IsAlive, !c.playerDies);
  EXPECT_EQ(Events("player_die"), c.playerDies ? 1u : 0u);
  EXPECT_EQ(KeltoExtension::PoolObjects::Ins()->ParkedCount("BomberBlast"), 0u) << "the blast plays";
  EXPECT_EQ(bomber.isKilled, c.playerDies);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, BomberChaseTest,
    ::testing::Values(ChaseCase{"ReachesAndKills", false, false, true, 4},
                      ChaseCase{"ShieldedPlayerMakesItBlowAtOnce", true, false, false, 1},
                      ChaseCase{"OutOfPatienceItBlowsAlone", false, true, false, 6}),
    [](const auto& param) { return std::string(param.param.name); });

class BomberTest : public EnemyTest {};

TEST_F(BomberTest, AfterAReplayItWaitsAgainAndKillsAgain) {
  BomberBotZ& bomber = Bomber();
  const Vector3 home = bomber.waitPoint->position();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place("Bomber Start");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return !p().IsAlive; }, 6));
    Stick(0, 0);
    EXPECT_FALSE(bomber.gameObject().activeSelf());
    ASSERT_TRUE(DeclineAndReplay());
    EXPECT_TRUE(bomber.gameObject().activeSelf());
    EXPECT_TRUE(In<BomberIdleZ>(bomber));
    EXPECT_FALSE(bomber.isKilled);
    EXPECT_LT(glm::distance(bomber.transform().position(), home), 0.3f);
  }
  EXPECT_EQ(Events("player_die"), 2u);
}

}  // namespace
}  // namespace enemies_test
