// The bosses through the real player on the enemies course: the brute that only the carried
// rocket launcher hurts, its bar and its stored defeat; the rockets' flight; the goo boss and
// its goo balls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/store/store.h"
#include "engine/ui/canvas_group.h"
#include "engine/physics/box_collider.h"
#include "engine/core/time.h"
#include "game/enemies/boss_z.h"
#include "game/enemies/goo_boss_z.h"
#include "game/enemies/rocket_bullet_z.h"
#include "game/enemies/rocket_launcher_z.h"
#include "game/flow/data_manager_z.h"
#include "game/items/item_z.h"
#include "game/items/list_item_data_z.h"
#include "game/items/storage_manager_z.h"
#include "game/screens/boss_hp_bar_z.h"
#include "kit/pool_objects.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemies_test {
namespace {

// Fights the brute and the goo boss by steering the real player and stepping frames, then reads
// the result from live components, saved prefs and the event log. Brute tests walk in through
// WalkIntoTheFight, or step past the launcher with a prepared hand, and raise the shield once the
// boss is ready, so that it cannot end the run by a catch. Flying finds the shots in the air for
// both bosses. Conditions are polled with RunUntil under a time limit, so a fight that stalls
// fails instead of hanging.
class BossTest : public EnemyTest {
 protected:
  BossZ& Boss() { return Find<BossZ>("Boss", "Bot"); }
  static engine::Transform& At(const std::string& lane, const std::string& child) {
    engine::Transform* t = engine::GameObject::Find(lane)->transform().Find(child);
    EXPECT_NE(t, nullptr) << lane << "/" << child;
    return *t;
  }
  static ItemDataZ& Item(std::string_view id) { return *DataManagerZ::Ins()->Items->GetData(id); }
  std::string HeldID() {
    ItemZ* held = p().Storage()->Holding();
    return held && held->Data ? held->Data->ID : "";
  }
  // Looked up by type on every call, so it can simply be called again after a scene load, when an
  // earlier reference may belong to the old scene.
  BossHPBarZ& Bar() {
    std::vector<BossHPBarZ*> bars;
    engine.world().FindObjectsOfType(bars, true);
    EXPECT_EQ(bars.size(), 1u);
    return *bars.front();
  }
  // While the bar fades, with alpha between 0.01 and 0.99, neither this nor BarHidden holds, and
  // without a canvas group both are false. Tests therefore wait for the one they want.
  static bool BarShown(BossHPBarZ& bar) {
    auto* group = bar.gameObject().GetComponent<engine::ui::CanvasGroup>();
    return group && group->alpha() > 0.99f;
  }
  static bool BarHidden(BossHPBarZ& bar) {
    auto* group = bar.gameObject().GetComponent<engine::ui::CanvasGroup>();
    return group && group->alpha() < 0.01f;
  }
  // A shot counts only while it is launched and not parked. A goo ball that has burst but is not
  // yet back in its pool is left out, though it is still in the world.
  template <class T>
  std::vector<T*> Flying() {
    std::vector<T*> all, out;
    engine.world().FindObjectsOfType(all, false);
    for (T* t : all)
      if (t->isLaunched && !t->IsInPool()) out.push_back(t);
    return out;
  }
  // Walks in from the lane's start until the fight is on (the face shown, the bar up).
  bool WalkIntoTheFight() {
    Place("Boss Start");
    Stick(0, 1);
    // The result is kept first so that the stick is released even when the wait runs out.
    const bool ready = RunUntil([this] { return Boss().isReady; }, 8);
    Stick(0, 0);
    return ready;
  }
};

// Inside the arena, past the launcher lying on the way in.
void StepPastTheLauncher(PlayerZ& player) {
  // The quaternion is written w first, so this is no rotation.
  player.SetPosition(Vector3(76, 1.1f, 0), engine::Quaternion(1, 0, 0, 0));
}

// Follows one fight from the pickup to the defeat, then loads the course again to show that the
// outcome comes from the saved pref and not from the old boss object.
TEST_F(BossTest, OnlyTheLauncherHurtsItItsBarGlidesDownAndABeatenBossStaysBeaten) {
  ASSERT_TRUE(WalkIntoTheFight());
  EXPECT_EQ(HeldID(), "item_launcher") << "picked up on the way in";
  BossHPBarZ& bar = Bar();
  ASSERT_TRUE(RunUntil([&] { return BarShown(bar); }, 1));
  EXPECT_EQ(bar.nameText->text(), "Horned Brute");
  EXPECT_FLOAT_EQ(bar.progressImage->fillAmount(), 1);
  // Shielded, the brute does not catch; the launcher keeps firing while it is near.
  p().ToggleShield(true);
  std::vector<float> shown;
  bool glides = true;
  // Runs on each hit. The bar must already hold the new fraction while its fill still lags by more
  // than 0.05: after the first hit hp is 0.8 and a fill near 1 passes, while a fill set straight
  // to 0.8 would fail.
  auto hpSub = BossZ::OnUpdateHP.Subscribe([&](int, int) {
    shown.push_back(bar.hp);
    glides &= bar.progressImage->fillAmount() > bar.hp + 0.05f;
  });
  ASSERT_TRUE(RunUntil([&] { return !Boss().IsAlive; }, 15));
  ASSERT_EQ(shown.size(), 5u);
  // Five hits leave 0.8, 0.6, 0.4, 0.2 and 0 of the bar; for the last, i is 4 and 0.8 - 0.8 gives
  // 0. The count is asserted first so that a missing or extra hit is reported as such.
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], 0.8f - 0.2f * i, 1e-5f);
  EXPECT_TRUE(glides) << "the fill follows the hits, it does not jump";
  EXPECT_EQ(engine::Prefs::GetInt("boss_defeated_course_boss"), 1);
  EXPECT_EQ(Item("item_launcher").Quantity(), 0) << "spent on the boss";
  EXPECT_EQ(HeldID(), "");
  EXPECT_FALSE(At("Boss", "StartTrigger").gameObject().activeSelf());
  EXPECT_EQ(Boss().Model->animator->CurrentState(), AnimationState::Dead);
  EXPECT_TRUE(RunUntil([&] { return BarHidden(bar); }, 1));
  engine::Transform& slab = At("Boss", "Door/Slab");
  EXPECT_TRUE(RunUntil([&] { return slab.localPosition().y < -4.1f; }, 6)) << "the way on opens";

  // Back on the course, as after a relaunch: dead, the way open, and no fight to start.
  engine.scenes().LoadScene("EnemiesCourse");
  Frames(2);
  // Fetched again because the boss from before the load belongs to the earlier scene.
  BossZ& again = Boss();
  EXPECT_FALSE(again.IsAlive);
  EXPECT_EQ(again.Model->animator->CurrentState(), AnimationState::Dead);
  // Two frames are too few for the slab to sink, so it must be placed at its open height directly.
  EXPECT_NEAR(At("Boss", "Door/Slab").localPosition().y, -4.2f, 1e-4f);
  EXPECT_FALSE(At("Boss", "StartTrigger").gameObject().activeSelf());
  // The start trigger is off, so Ready is called by hand: even then a beaten boss must not bring
  // its bar up.
  again.Ready();
  Run(0.5);
  EXPECT_TRUE(BarHidden(Bar()));
}

struct HandCase {
  const char* name;
  const char* held;      // in the hand at the start, "" for none
  // Collected but not named as the held item, so it starts out of the hand.
  bool launcherOnBack;
  bool hurt;
};

class BossHandTest : public BossTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(BossHandTest, TheBossTakesHitsFromTheLauncherOnly) {
  const HandCase& c = GetParam();
  // An empty string has its terminator first, so the empty-handed case collects nothing.
  if (*c.held) Item(c.held).Collect(1);
  if (c.launcherOnBack) Item("item_launcher").Collect(1);
  engine::Prefs::SetString(ListItemDataZ::HOLDING_KEY, c.held);
  // Comes after the items are collected and the holding key is written, so that the storage is set
  // up from both.
  p().Storage()->Init();
  // Starting beyond the launcher keeps the pickup from changing the hand that the case asks for.
  StepPastTheLauncher(p());
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([this] { return Boss().isReady; }, 8));
  Stick(0, 0);
  p().ToggleShield(true);
  Run(4);
  // Four shielded seconds give a launcher time to score. Any loss of hit points counts as hurt,
  // however many rockets land.
  EXPECT_EQ(Boss().currentHP() < Boss().totalHP, c.hurt);
  EXPECT_EQ(HeldID(), c.launcherOnBack ? "item_launcher" : c.held)
      << "a launcher on the back is brought into the hand";
}

// Only the last row owns a launcher: it starts with the key in hand, ends with the launcher there,
// and is the one where the boss loses hit points.
INSTANTIATE_TEST_SUITE_P(
    Hands, BossHandTest,
    ::testing::Values(HandCase{"EmptyHanded", "", false, false},
                      HandCase{"HoldingAKey", "item_key", false, false},
                      HandCase{"HoldingABomb", "item_bomb", false, false},
                      HandCase{"AKeyInHandTheLauncherOnTheBack", "item_key", true, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Samples one rocket every frame from launch to strike and works out its speed from the distance
// between samples, so the flight is judged by real movement and not by the rocket's own speed
// value.
TEST_F(BossTest, ARocketClimbsThenHomesFasterAndStrikesTheAttackPoint) {
  ASSERT_TRUE(WalkIntoTheFight());
  p().ToggleShield(true);
  ASSERT_TRUE(RunUntil([&] { return !Flying<RocketBulletZ>().empty(); }, 3));
  RocketBulletZ& rocket = *Flying<RocketBulletZ>().front();
  const float launchY = rocket.transform().position().y;
  // Taken while the first rocket is still in the air, so its strike must account for exactly one
  // point.
  const int hp = Boss().currentHP();
  float topY = launchY, lastSpeed = 0;
  bool speedsRise = true;
  Vector3 last = rocket.transform().position();
  // Ends when the rocket strikes or is parked. The limit on game time stops a rocket that never
  // arrives from looping forever.
  while (rocket.isLaunched && !rocket.IsInPool() && engine::Time::time() < 30) {
    Frames(1);
    const Vector3 now = rocket.transform().position();
    const float speed = glm::distance(now, last) / static_cast<float>(kFrame);
    // The frame of the strike is left out, since the rocket may stop partway through it and look
    // slower. The small tolerance absorbs float rounding.
    if (rocket.isLaunched) {
      speedsRise &= speed >= lastSpeed - 1e-3f && speed <= rocket.moveSpeed.MaxValue + 1e-3f;
      lastSpeed = speed;
    }
    topY = std::max(topY, now.y);
    // Updated on the last frame too, so after the loop it holds the place of the strike, which the
    // range and blast checks below rely on.
    last = now;
  }
  EXPECT_TRUE(rocket.IsInPool());
  EXPECT_TRUE(speedsRise) << "from its start speed up to its maximum, never past it";
  EXPECT_GT(lastSpeed, rocket.moveSpeed.StartValue);
  EXPECT_GT(topY, launchY + rocket.startHeight - 0.3f) << "it climbs before it homes";
  EXPECT_EQ(Boss().currentHP(), hp - 1);
  // Positions are known only once a frame, so the strike may lie off the aim point by the damage
  // range plus one frame of flight at top speed.
  EXPECT_LT(glm::distance(last, Boss().AimPosition()),
            rocket.damageRange + rocket.moveSpeed.MaxValue * static_cast<float>(kFrame));
  std::vector<KeltoExtension::RecyclableObject*> effects;
  engine.world().FindObjectsOfType(effects, false);
  size_t blasts = 0;
  // Each match adds one. The distance test leaves out blasts that belong to other rockets.
  for (auto* e : effects)
    blasts += e->PoolName() == "RocketBlast" && glm::distance(e->transform().position(), last) < 0.5f;
  EXPECT_EQ(blasts, 1u) << "a blast where it struck";
}

TEST_F(BossTest, RocketsInFlightWhenTheBossFallsGoBackToTheirPool) {
  ASSERT_TRUE(WalkIntoTheFight());
  p().ToggleShield(true);
  ASSERT_TRUE(RunUntil([&] { return !Flying<RocketBulletZ>().empty(); }, 3));
  RocketBulletZ& rocket = *Flying<RocketBulletZ>().front();
  // The desktop shortcut beats it at once.
  engine.input().KeyDown(engine::Key::B);
  // The key stays down for a whole frame so that the press is seen before it is released.
  Frames(1);
  engine.input().KeyUp(engine::Key::B);
  EXPECT_FALSE(Boss().IsAlive);
  EXPECT_EQ(Boss().currentHP(), 0);
  // The rocket gets one more frame after the boss falls to notice and return to its pool.
  Frames(1);
  EXPECT_TRUE(rocket.IsInPool());
  EXPECT_TRUE(Flying<RocketBulletZ>().empty());
  EXPECT_EQ(engine::Prefs::GetInt("boss_defeated_course_boss"), 1);
}

TEST_F(BossTest, ItCatchesLikeAGuardAndAReplayGivesItItsHitPointsBackAndHidesTheBar) {
  ASSERT_TRUE(WalkIntoTheFight());
  p().ToggleShield(true);
  // Two of the five hit points must be gone first, or the refill after the replay would prove
  // nothing.
  ASSERT_TRUE(RunUntil([&] { return Boss().currentHP() <= 3; }, 8));
  // The launcher spent elsewhere, the shield gone: nothing keeps the brute off.
  ASSERT_TRUE(Item("item_launcher").Consume(1));
  EXPECT_EQ(HeldID(), "");
  p().ToggleShield(false);
  ASSERT_TRUE(RunUntil([&] { return !p().IsAlive; }, 10)) << "caught";
  EXPECT_TRUE(Boss().IsAlive);
  ASSERT_TRUE(DeclineAndReplay());
  EXPECT_EQ(Boss().currentHP(), Boss().totalHP);
  EXPECT_TRUE(Boss().IsAlive);
  // The walk in has to make the boss ready again before the fight goes on.
  EXPECT_FALSE(Boss().isReady) << "its face is shown again first";
  EXPECT_TRUE(RunUntil([&] { return BarHidden(Bar()); }, 1));
}

TEST_F(BossTest, AReplayAfterTheBossIsBeatenLeavesItBeaten) {
  ASSERT_TRUE(WalkIntoTheFight());
  p().ToggleShield(true);
  ASSERT_TRUE(RunUntil([&] { return !Boss().IsAlive; }, 15));
  // The player is inactive during the die view, so the test waits for control to return before it
  // stages a death.
  ASSERT_TRUE(RunUntil([&] { return p().IsActivated; }, 4)) << "the die view is over";
  p().ToggleShield(false);
  p().Die(true, false);
  ASSERT_TRUE(DeclineAndReplay());
  EXPECT_FALSE(Boss().IsAlive);
  // Unlike a replay in mid-fight, which refills the hit points, this one must leave them at zero.
  EXPECT_EQ(Boss().currentHP(), 0);
  EXPECT_TRUE(In<PoliceIdleStateZ>(Boss()));
  EXPECT_TRUE(BarHidden(Bar()));
}

// --- The goo boss ----------------------------------------------------------------------------

struct GooCase {
  const char* name;
  Vector3 stepAfterLaunch;  // where the player goes once the ball is away (zero: stays)
  bool wall;                // a wall stands between them
  bool dies;
};

class GooTest : public BossTest, public ::testing::WithParamInterface<GooCase> {
 protected:
  // The empty child path makes Find read the component from the lane's own object.
  GooBossZ& Goo() { return Find<GooBossZ>("Goo Boss", ""); }
};

TEST_P(GooTest, ABallHomesOnWhereThePlayerStoodAndSplashesThereOrOnWhatItHits) {
  const GooCase& c = GetParam();
  // The wall must stand before the player steps in, because the first ball leaves soon after. It
  // lies at z 9.5, between the player at z 6 and the boss further along.
  if (c.wall) {
    engine::GameObject* wall = engine::GameObject::Create("Goo Wall");
    wall->transform().SetPosition(Vector3(96, 5, 9.5f));
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(8, 10, 0.5f));
  }
  const Vector3 stand(96, 1.1f, 6);
  p().SetPosition(stand, engine::Quaternion(1, 0, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return !Flying<RocketGooBulletZ>().empty(); }, 2))
      << "the first ball flies as soon as the player is in";
  RocketGooBulletZ& ball = *Flying<RocketGooBulletZ>().front();
  // Copied at launch, so the later checks measure against the point where the player stood, even
  // after a step aside.
  const Vector3 aim = ball.followPoint;
  EXPECT_LT(glm::distance(aim, p().transform().position()), 0.2f);
  const Vector3 face = Goo().model->forward();
  // Height is dropped before normalizing, so only the heading counts; a dot above 0.99 allows
  // about eight degrees off.
  EXPECT_GT(glm::dot(glm::normalize(Vector3(face.x, 0, face.z)), Vector3(0, 0, -1)), 0.99f)
      << "it turned to the player";
  if (c.stepAfterLaunch != Vector3(0)) p().SetPosition(c.stepAfterLaunch, engine::Quaternion(1, 0, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return !ball.isLaunched; }, 4));
  const Vector3 burst = ball.transform().position();
  // A blocked ball must burst more than 2 short of its aim. A free one must get within its damage
  // range of it, so a burst on first touching the player's body fails.
  if (c.wall)
    EXPECT_GT(glm::distance(burst, aim), 2) << "stopped by the wall";
  else
    EXPECT_LE(glm::distance(burst, aim), ball.damageRange + 0.05f) << "through the player's body";
  EXPECT_FALSE(ball.IsInPool()) << "a moment before it goes back";
  Run(0.3);
  EXPECT_TRUE(ball.IsInPool());
  EXPECT_EQ(!p().IsAlive, c.dies);
  EXPECT_EQ(Events("player_die"), c.dies ? 1u : 0u);
  if (!c.dies) return;
  // A revive turns the blob back to the way in.
  flow_test::gameplay().Revive();
  Run(0.6);
  EXPECT_GT(glm::dot(Goo().model->forward(), Vector3(0, 0, -1)), 0.999f);
}

// The step aside goes from x 96 to 100, so the ball bursts 4 away from the player, at the old
// spot.
INSTANTIATE_TEST_SUITE_P(
    Throws, GooTest,
    ::testing::Values(GooCase{"StandingStill", Vector3(0), false, true},
                      GooCase{"SteppingAside", Vector3(100, 1.1f, 6), false, false},
                      GooCase{"BehindAWall", Vector3(0), true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BossTest, TheGooBossHoldsFireAtAShieldedPlayerAndFiresOnceTheShieldIsDown) {
  p().ToggleShield(true);
  p().SetPosition(Vector3(96, 1.1f, 6), engine::Quaternion(1, 0, 0, 0));
  // Longer than the 2 seconds in which an unshielded player must see the first ball, so an empty
  // sky here is due to the shield.
  Run(3);
  EXPECT_TRUE(Flying<RocketGooBulletZ>().empty());
  p().ToggleShield(false);
  Frames(2);
  EXPECT_EQ(Flying<RocketGooBulletZ>().size(), 0u) << "the ball leaves at the slam's hit";
  EXPECT_TRUE(RunUntil([&] { return Flying<RocketGooBulletZ>().size() == 1; }, 0.6));
}

}  // namespace
}  // namespace enemies_test
