// The police guard through the real player: its patrol, the grace time of its area, the chase,
// the catch and what follows it, and the players it lets go.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/screens/gift_gui_z.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemies_test {
namespace {

class GuardTest : public EnemyTest {
 protected:
  // Into the guard's area from its lane's start; true once the guard has noticed.
  bool EnterArea(PoliceBotZ& guard, const char* start = "Guard Start") {
    Place(start);
    Stick(0, 1);
    const bool in = RunUntil([&] { return guard.ChasePlayer() != nullptr; }, 3);
    Stick(0, 0);
    return in;
  }
  // Back along the lane until out of the area.
  bool LeaveArea(PoliceBotZ& guard) {
    Stick(0, -1);
    const bool out = RunUntil([&] { return guard.ChasePlayer() == nullptr; }, 3);
    Stick(0, 0);
    return out;
  }
};

TEST_F(GuardTest, PatrolsBetweenItsGuardPointsAndWaitsAtEach) {
  PoliceBotZ& guard = Guard();
  const Vector3 far = guard.GuardPoints[1]->position();
  float minX = 1e9f, maxX = -1e9f;
  double nearFar = 0, longestNearFar = 0;
  for (int i = 0; i < 60 * 12; ++i) {
    Frames(1);
    const Vector3 at = guard.transform().position();
    minX = std::min(minX, at.x);
    maxX = std::max(maxX, at.x);
    nearFar = glm::distance(at, far) < 1 ? nearFar + kFrame : 0;
    longestNearFar = std::max(longestNearFar, nearFar);
    ASSERT_TRUE(In<GuardStateZ>(guard));
  }
  EXPECT_LT(minX, -2.5f);
  EXPECT_GT(maxX, 2.5f);
  EXPECT_GE(longestNearFar, guard.TimeChangeGuardPoint) << "a wait at the far point";
  EXPECT_LT(longestNearFar, guard.TimeChangeGuardPoint + 0.5) << "and then back";
  EXPECT_EQ(guard.ChasePlayer(), nullptr);
}

TEST_F(GuardTest, ChasesOnlyAfterTheGraceTimeAndCatchesThePlayer) {
  PoliceBotZ& guard = Guard();
  Run(1);
  ASSERT_TRUE(EnterArea(guard));
  const float entered = guard.lastTimePlayerEnter;
  ASSERT_TRUE(RunUntil([&] { return In<ChaseStateZ>(guard); }, 5));
  const float grace = engine::Time::time() - entered;
  EXPECT_GE(grace, guard.TimeToCatch);
  EXPECT_LT(grace, guard.TimeToCatch + 0.1f);

  ASSERT_TRUE(RunUntil([&] { return !p().IsAlive; }, 8));
  EXPECT_EQ(Events("player_die"), 1u);
  EXPECT_FALSE(guard.isAttacking) << "the catch is over once it lands";
  EXPECT_TRUE(p().IsActivated) << "handed back, though dead";
  EXPECT_TRUE(engine::Log::Get().Contains("Chasing player"));
  // The death's own road: the revive offer two seconds later.
  EXPECT_FALSE(IsOpen("ReviveGUIZ"));
  Run(2.1);
  EXPECT_TRUE(IsOpen("ReviveGUIZ"));
}

// With a shield offer due (the room's second death), the catch waits on the offer: taken, the
// player walks on shielded; declined, the player dies with no revive offer.
class GuardOfferTest : public GuardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GuardOfferTest, TheShieldOfferDecidesTheCatch) {
  const bool take = GetParam();
  BoosterManagerZ& boosters = *BoosterManagerZ::Ins();
  boosters.numPlayerDieInRoom = boosters.numDieToShowShield.at(0);
  ASSERT_TRUE(boosters.CanShowShield());
  PoliceBotZ& guard = Guard();
  ASSERT_TRUE(EnterArea(guard));
  ASSERT_TRUE(RunUntil([] { return IsOpen("GiftGUIZ"); }, 8)) << "the shield offered";
  EXPECT_TRUE(guard.isAttacking);
  EXPECT_TRUE(p().IsAlive) << "held, not dead, while the offer is up";
  auto* gift = KeltoExtension::GUI::GUIController::Ins()->GetGUI<GiftGUIZ>();
  if (take)
    gift->OnClickGet();
  else
    gift->OnClickClose();
  ASSERT_TRUE(RunUntil([] { return !IsOpen("GiftGUIZ"); }, 10));
  Run(0.5);
  EXPECT_EQ(p().IsAlive, take);
  EXPECT_EQ(p().IsInvincible, take);
  EXPECT_FALSE(guard.isAttacking);
  if (!take) {
    Run(2.1);
    EXPECT_TRUE(IsOpen("RipGUIZ"));
    EXPECT_FALSE(IsOpen("ReviveGUIZ"));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, GuardOfferTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Taken" : "Declined"; });

TEST_F(GuardTest, LeavingTheAreaInTimeLetsThePlayerGoAndReenteringRestartsTheGrace) {
  PoliceBotZ& guard = Guard();
  ASSERT_TRUE(EnterArea(guard));
  Run(guard.TimeToCatch - 0.6);
  ASSERT_TRUE(LeaveArea(guard));
  Run(1);
  EXPECT_TRUE(In<GuardStateZ>(guard)) << "never chased";

  ASSERT_TRUE(EnterArea(guard));
  const float entered = engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return In<ChaseStateZ>(guard); }, 5));
  EXPECT_GE(engine::Time::time() - entered, guard.TimeToCatch - 0.05f)
      << "the grace time counts from the second entry";
  EXPECT_TRUE(p().IsAlive);
}

TEST_F(GuardTest, AChaserLosesAPlayerWhoOutrunsItOutOfTheArea) {
  PoliceBotZ& guard = Guard();
  ASSERT_TRUE(EnterArea(guard));
  ASSERT_TRUE(RunUntil([&] { return In<ChaseStateZ>(guard); }, 5));
  ASSERT_TRUE(LeaveArea(guard));
  Frames(2);
  EXPECT_TRUE(In<GuardStateZ>(guard));
  Run(3);
  EXPECT_TRUE(p().IsAlive);
  EXPECT_TRUE(In<GuardStateZ>(guard));
}

TEST_F(GuardTest, WithImmortalityOnTheGuardReachesThePlayerButNeverCatches) {
  PoliceBotZ& guard = Guard();
  flow_test::gameplay().TurnOnImmortal = true;
  ASSERT_TRUE(EnterArea(guard));
  ASSERT_TRUE(RunUntil([&] { return guard.IsPlayerInAttackRange(); }, 8));
  const size_t logged = engine::Log::Get().Count("Chasing player");
  Frames(30);
  EXPECT_GE(engine::Log::Get().Count("Chasing player"), logged + 25) << "every frame in range";
  EXPECT_TRUE(p().IsAlive);
  EXPECT_FALSE(guard.isAttacking);
}

TEST_F(GuardTest, AGuardThatResetsTheGameRestartsItWithoutADeath) {
  PoliceBotZ& guard = Guard();
  guard.attackResetGame = true;
  Counter restarts;
  Count(GameplayManagerZ::OnRestart, restarts);
  ASSERT_TRUE(EnterArea(guard));
  ASSERT_TRUE(RunUntil([&] { return restarts.count > 0; }, 10));
  EXPECT_EQ(restarts.count, 1);
  EXPECT_EQ(Events("player_die"), 0u);
  EXPECT_TRUE(p().IsAlive);
}

// A player on a crate the surface never baked (it is not static) is too far above the mesh.
TEST_F(GuardTest, APlayerWhereTheMeshCannotBeSampledIsNotChased) {
  PoliceBotZ& guard = Guard();
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  crate->transform().SetPosition({0, 1.25f, 6});
  crate->transform().SetLocalScale({2, 2.5f, 2});
  crate->AddComponent<engine::BoxCollider>();
  p().SetPosition(Vector3(0, 2.5f, 6) - p().FeetOffset(), engine::Quaternion(1, 0, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return guard.ChasePlayer() != nullptr; }, 1));
  Run(guard.TimeToCatch + 1);
  EXPECT_FALSE(guard.canMoveToPlayer);
  EXPECT_TRUE(In<GuardStateZ>(guard));
  // Down on the ground beside it (a teleport: out of the area and in again), chased after the
  // grace time.
  p().SetPosition(Vector3(2, 0, 6) - p().FeetOffset(), engine::Quaternion(1, 0, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return In<ChaseStateZ>(guard); }, guard.TimeToCatch + 0.5));
  EXPECT_TRUE(guard.canMoveToPlayer);
}

}  // namespace
}  // namespace enemies_test
