// Ground objects on the mechanisms course: what standing or landing on each does to the real
// player, and how revives and replays bring the room back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/level/bear_trap.h"
#include "game/level/collapse_ground_z.h"
#include "game/level/glass_z.h"
#include "game/level/spring_z.h"
#include "game/level/stepping_grounds_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "mechanisms_fixture.h"

namespace level_test {
namespace {

bool Shown(engine::GameObject& go) { return go.activeInHierarchy(); }

// The throw's height is the force's: v² / 2g above the spring, and a throw is not a landing.
class SpringTest : public MechanismsTest, public testing::WithParamInterface<float> {};

TEST_P(SpringTest, ThrowsThePlayerAsHighAsItsForceGives) {
  const float force = GetParam();
  auto& spring = Get<SpringZ>("Spring");
  spring.force = force;
  Place("Spring Start");
  const float top = spring.transform().position().y + 0.25f;
  ASSERT_TRUE(WalkUntil([this] { return p().IsJumping; }, 2)) << "thrown";
  float highest = feet().y;
  float popped = 0;
  RunWhile(
      [&] {
        highest = std::max(highest, feet().y);
        popped = std::max(popped, spring.anim->transform().localScale().y);
        return p().charVelocity.y > -1;
      },
      3);
  const float expected = force * force / (2 * configs().Gravity);
  EXPECT_GT(popped, 1.5f * spring.anim->originalScale.y) << "the spring's top bounced";
  EXPECT_NEAR(highest - top, expected, 0.1f * expected + 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Forces, SpringTest, testing::Values(10.0f, 15.0f, 20.0f));

// A flying player is not thrown, but the spring still bounces.
TEST_F(MechanismsTest, SpringBouncesUnderAFlyingPlayerWithoutThrowing) {
  VehicleDataZ jetpack;
  jetpack.IsFly = true;
  p().graphic->CurrentVehicle = &jetpack;
  ASSERT_TRUE(p().IsFlying());
  auto& spring = Get<SpringZ>("Spring");
  p().charVelocity.y = 0;
  spring.OnPlayerLanded(p());
  EXPECT_FALSE(p().IsJumping);
  EXPECT_LT(p().charVelocity.y, 1);
  Run(0.1);
  EXPECT_GT(spring.anim->transform().localScale().y, spring.anim->originalScale.y);
  p().graphic->CurrentVehicle = nullptr;
}

TEST_F(MechanismsTest, SpringBombBlowsUpAndIsBackOnRevive) {
  auto& bomb = Get<SpringBombZ>("Spring Bomb");
  Place("Spring Bomb Start");
  ASSERT_TRUE(WalkUntil([this] { return p().IsJumping; }, 2));
  EXPECT_FALSE(Shown(bomb.gameObject()));
  p().Revive();
  EXPECT_TRUE(Shown(bomb.gameObject()));
}

// The floor shakes under the player for a second, drops them to the ground, and a replay puts
// it back before its own respawn comes; the later respawn finds it in place.
TEST_F(MechanismsTest, CollapsingFloorShakesDropsAndComesBackOnReplay) {
  auto& floor = Get<CollapseGroundZ>("Collapse");
  const engine::Vector3 rest = floor.transform().position();
  Place("Collapse Start");
  ASSERT_TRUE(WalkUntil([this] { return feet().z > 65.2f; }, 3));
  ASSERT_TRUE(floor.isCollapsed);
  bool shook = false;
  RunWhile(
      [&] {
        shook |= glm::length(floor.transform().position() - rest) > 0.01f;
        return Shown(floor.gameObject());
      },
      2);
  EXPECT_TRUE(shook);
  EXPECT_NEAR(feet().y, 2, 0.2f) << "still up while it shook";
  ASSERT_TRUE(RunUntil([this] { return feet().y < 0.3f; }, 2)) << "dropped to the ground";

  Place("Spikes Start");  // where a replay would put the player: away from the floor
  flow_test::gameplay().Replay();
  EXPECT_TRUE(Shown(floor.gameObject()));
  EXPECT_FALSE(floor.isCollapsed);
  EXPECT_LT(glm::length(floor.transform().position() - rest), 1e-4f);
  Run(4.5);  // past the respawn the collapse had asked for
  EXPECT_TRUE(Shown(floor.gameObject()));
  EXPECT_FALSE(floor.isCollapsed);
}

TEST_F(MechanismsTest, CollapsingFloorTouchedAgainWhileShakingDoesNothing) {
  auto& floor = Get<CollapseGroundZ>("Collapse");
  floor.OnPlayerEnter(p());
  Run(0.5);
  floor.OnPlayerLanded(p());  // mid-shake
  Run(0.6);
  EXPECT_FALSE(Shown(floor.gameObject())) << "collapsed when the first shake ended";
  Run(3.5);
  floor.OnPlayerStanding(p());  // collapsed: ignored
  Run(0.6);
  EXPECT_TRUE(Shown(floor.gameObject())) << "back 4 s after it fell";
}

// Glass holds the player while it fades, breaks under the feet, and is whole again 0.6 s after
// the first touch, even when the player left at once.
TEST_F(MechanismsTest, GlassBreaksUnderTheFeetAndGrowsBack) {
  auto& glass = Get<GlassZ>("Glass");
  Place("Glass Start");
  Stick(0, 0.5f);
  ASSERT_TRUE(RunUntil([&] { return glass.isBroken; }, 3));
  const double touched = engine.clocks().unscaledTime;
  EXPECT_TRUE(Shown(glass.gameObject()));
  EXPECT_NEAR(feet().y, 2, 0.15f) << "held while it fades";
  ASSERT_TRUE(RunUntil([&] { return !Shown(glass.gameObject()); }, 1));
  Stick(0, 0);
  EXPECT_NEAR(engine.clocks().unscaledTime - touched, glass.timeFade, 0.05);
  ASSERT_TRUE(RunUntil([this] { return feet().y < 1; }, 2)) << "fell through";
  ASSERT_TRUE(RunUntil([&] { return Shown(glass.gameObject()); }, 1));
  EXPECT_NEAR(engine.clocks().unscaledTime - touched, 0.6, 0.05);
  EXPECT_FALSE(glass.isBroken);
  EXPECT_FLOAT_EQ(glass._renderer->materials()[0]->color().a, 1);
}

TEST_F(MechanismsTest, VanishingFloorDropsThePlayerAndStaysAway) {
  auto& floor = Get<DisapearGroundZ>("Vanish");
  Place("Vanish Start");
  ASSERT_TRUE(WalkUntil([&] { return !Shown(floor.gameObject()); }, 3)) << "gone at the touch";
  ASSERT_TRUE(WalkUntil([this] { return feet().y < 0.3f; }, 2)) << "down the hole";
  p().Revive();
  flow_test::gameplay().Replay();
  Run(1);
  EXPECT_FALSE(Shown(floor.gameObject())) << "gone for the rest of the play";
}

// The jaws close on whoever lands, shielded or not; they are disarmed while they reopen.
TEST_F(MechanismsTest, BearTrapSnapsShutAndKills) {
  auto& trap = Get<BearTrap>("Bear Trap");
  CountDeaths();
  Place("Bear Trap Start");
  ASSERT_TRUE(WalkUntil([&] { return !trap.trapActivate; }, 3));
  EXPECT_EQ(deaths.count, 1);
  EXPECT_NEAR(trap.trapPart1->eulerAngles().x, 90, 1);
  EXPECT_NEAR(trap.trapPart2->eulerAngles().x, 270, 1);
}

TEST_F(MechanismsTest, BearTrapClosesUnderAShieldedPlayerAgainAndAgain) {
  auto& trap = Get<BearTrap>("Bear Trap");
  p().ToggleShield(true);
  Place("Bear Trap Start");
  ASSERT_TRUE(WalkUntil([this] { return std::abs(feet().z - 66) < 0.2f; }, 3));
  ASSERT_TRUE(RunUntil([&] { return !trap.trapActivate; }, 1));
  EXPECT_TRUE(p().IsAlive);
  // Standing on it: armed again after the reopening, then straight into a new snap.
  ASSERT_TRUE(RunUntil([&] { return trap.trapActivate; }, 3.6)) << "re-armed";
  // The snaps begun in later frames of the first one are still a few degrees behind.
  EXPECT_NEAR(glm::dot(trap.trapPart1->rotation(), engine::Quaternion(1, 0, 0, 0)), 1, 0.01)
      << "open when re-armed";
  ASSERT_TRUE(RunUntil([&] { return !trap.trapActivate; }, 1));
  EXPECT_FALSE(trap.trapActivate) << "snapped again";
  EXPECT_TRUE(p().IsAlive);
}

// Each lit pad removes the wall ahead and lights the next; the last pad has no next ground and
// so never lights.
TEST_F(MechanismsTest, ChainOfPadsOpensTheWayOneWallAtATime) {
  auto& a = Get<DisableObjectGroundZ>("Chain Pad A");
  auto& b = Get<DisableObjectGroundZ>("Chain Pad B");
  auto& c = Get<DisableObjectGroundZ>("Chain Pad C");
  engine::GameObject& wallA = Object("Chain Wall A");
  engine::GameObject& wallB = Object("Chain Wall B");
  EXPECT_TRUE(a.IsActivated());
  EXPECT_FALSE(b.IsActivated());
  b.OnPlayerLanded(p());  // not lit: ignored
  EXPECT_TRUE(Shown(wallB));

  Place("Chain Start");
  ASSERT_TRUE(WalkUntil([this] { return feet().z > 70; }, 4)) << "walked the whole chain";
  EXPECT_FALSE(Shown(wallA));
  EXPECT_FALSE(Shown(wallB));
  EXPECT_FALSE(a.IsActivated());
  EXPECT_FALSE(b.IsActivated());
  EXPECT_FALSE(c.IsActivated()) << "no next ground: never lit";
  EXPECT_FALSE(Shown(*a.effect.Get()));
}

// The same walk as a recorded script plays it: forward for 2.5 s, then a stop.
TEST_F(MechanismsTest, ChainLaneWalkedByAnInputScript) {
  engine::InputScriptPlayer script(
      engine::ParseInputScript("1 stick 0 1\n"
                               "+150 stick 0 0\n",
                               "chain"));
  engine::GameObject& wallB = Object("Chain Wall B");
  Place("Chain Start");
  const uint64_t base = engine.clocks().frameCount;
  for (int i = 0; i < 200; ++i) {
    script.Feed(engine.input(), engine.clocks().frameCount + 1 - base);
    engine.Step(kFrame);
  }
  EXPECT_TRUE(script.finished());
  EXPECT_FALSE(Shown(wallB));
  EXPECT_GT(feet().z, 70);
}

TEST_F(MechanismsTest, DeadlyGroundKillsUnlessShielded) {
  for (bool shielded : {true, false}) {
    SCOPED_TRACE(shielded ? "shielded" : "bare");
    p().Revive();
    p().ToggleShield(shielded);
    Place("Deadly Ground Start");
    WalkUntil([] { return false; }, 1.5);
    EXPECT_EQ(p().IsAlive, shielded);
    if (shielded) {
      EXPECT_GT(feet().z, 67) << "walked across it like ground";
    }
  }
}

// What a revive (in place) and a replay (from the checkpoint) bring back, mechanism by mechanism.
TEST_F(MechanismsTest, ReviveAndReplayResetTheRoomAsEachMechanismSays) {
  engine::Transform& bridge = *Object("Move Bridge").transform().Find("Platform");
  const engine::Vector3 bridgeStart = bridge.position();
  engine::Transform& hinge = *Object("Drawbridge").transform().Find("Hinge");
  const engine::Quaternion raised = hinge.rotation();
  // Looked up while shown: a hidden object is not found by name.
  engine::GameObject& glass = Object("Glass");
  engine::GameObject& bomb = Object("Spring Bomb");
  engine::GameObject& collapse = Object("Collapse");
  engine::GameObject& gate = Object("Active Gate");
  engine::GameObject& vanish = Object("Vanish");
  const auto plate = [this](const char* name) {
    return [this, name] { Get<CollapseGroundZ>(name).OnPlayerLanded(p()); };
  };
  struct Case {
    const char* name;
    std::function<void()> spend;
    float settle;  // seconds for the spending to play out
    std::function<bool()> atStart;
    bool backOnRevive, backOnReplay;
  };
  const Case cases[] = {
      {"glass", [&] { glass.GetComponent<GlassZ>()->Break(); }, 0,
       [&] { return Shown(glass) && !glass.GetComponent<GlassZ>()->isBroken; }, true, true},
      {"spring bomb", [this] { Get<SpringBombZ>("Spring Bomb").OnPlayerLanded(p()); }, 0,
       [&] { return Shown(bomb); }, true, true},
      {"collapsing floor", [&] { collapse.GetComponent<CollapseGroundZ>()->Collapse(); }, 0,
       [&] { return Shown(collapse); }, false, true},
      {"gate", plate("Active Plate"), 0, [&] { return Shown(gate); }, false, true},
      {"sliding bridge", plate("Move Plate"), 5,
       [&] { return glm::length(bridge.position() - bridgeStart) < 0.01f; }, false, true},
      {"drawbridge", plate("Drawbridge Plate"), 1.5,
       [&] { return std::abs(glm::dot(hinge.rotation(), raised)) > 0.9999f; }, false, true},
      {"vanishing floor", [this] { Get<DisapearGroundZ>("Vanish").OnPlayerLanded(p()); }, 0,
       [&] { return Shown(vanish); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.atStart());
    c.spend();
    Run(c.settle);
    Frames(1);
    EXPECT_FALSE(c.atStart()) << "spent";
    p().Revive();
    Frames(1);
    EXPECT_EQ(c.atStart(), c.backOnRevive) << "after a revive";
    flow_test::gameplay().Replay();
    Frames(1);
    EXPECT_EQ(c.atStart(), c.backOnReplay) << "after a replay";
  }
}

}  // namespace
}  // namespace level_test
