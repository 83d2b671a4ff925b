// The character's movement on the test course: walking, jumps, landings, ladders, ledges,
// water, ice and wind.
#include <algorithm>
#include <cmath>
#include <vector>

#include "course_fixture.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "game/flow/booster_manager_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/volumes/under_water_trigger.h"

namespace player_test {
namespace {

using LocomotionTest = CourseTest;

TEST_F(LocomotionTest, StopsAtOnceWhenTheStickIsReleased) {
  Place("Flat Start");
  Stick(0, 1);
  Run(0.5);
  EXPECT_NEAR(p().charVelocity.z, configs().BaseMoveSpeed, 1e-3f) << "full stick, full speed";
  const float walked = feet().z;
  EXPECT_GT(walked, 1.5f);
  Stick(0, 0);
  // Two frames let the release take effect. The distance covered in them is what the 0.25 limit
  // below allows for.
  Frames(2);
  const engine::Vector3 stopped = feet();
  Run(0.5);
  EXPECT_EQ(p().charVelocity.x, 0);
  EXPECT_EQ(p().charVelocity.z, 0);
  EXPECT_NEAR(feet().z, stopped.z, 1e-3f);
  EXPECT_LT(stopped.z - walked, 0.25f) << "no coasting after release";
}

TEST_F(LocomotionTest, HalfStickWalksAtHalfSpeed) {
  Place("Flat Start");
  Stick(0, 0.5f);
  Run(0.3);
  EXPECT_NEAR(p().charVelocity.z, configs().BaseMoveSpeed * 0.5f, 1e-3f);
  p().IsSpeedUp = true;
  Run(0.1);
  // The boost is added to the base speed before the stick scales the sum, so half stick gives half
  // of the boost too.
  EXPECT_NEAR(p().charVelocity.z, (configs().BaseMoveSpeed + configs().BoostSpeedValue) * 0.5f,
              1e-3f);
}

// One row: whether the double jump is on, and how many of three taps may become jumps.
struct JumpCase {
  const char* name;
  bool doubleJump;
  int expectedJumps;
};

class JumpCountTest : public CourseTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpCountTest, AirJumpsAreLimitedUntilGroundIsTouched) {
  Place("Flat Start");
  p().DoubleJumpOn = GetParam().doubleJump;
  Counter jumps;
  Count(PlayerZ::OnJump, jumps);
  // Three taps exceed both limits (1 and 2), so the count stops because of the limit and not for
  // lack of taps.
  for (int i = 0; i < 3; ++i) {
    TapJump();
    Frames(3);  // still rising: no ground in between
  }
  EXPECT_EQ(jumps.count, GetParam().expectedJumps);
  EXPECT_EQ(p().JumpCount(), GetParam().expectedJumps);
  EXPECT_TRUE(RunUntil([&] { return p().isGrounded && !p().IsJumping; }, 3));
  EXPECT_EQ(p().JumpCount(), 0) << "ground gives the jumps back";
}

INSTANTIATE_TEST_SUITE_P(Jumps, JumpCountTest,
                         ::testing::Values(JumpCase{"single", false, 1},
                                           JumpCase{"double", true, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LocomotionTest, AJumpClearsAboutOneAndAHalfMetres) {
  Place("Flat Start");
  const float ground = feet().y;
  float top = ground;
  TapJump();
  // The peak falls between two checks of the test, so the predicate samples the height on every
  // call and keeps the largest.
  RunWhile(
      [&] {
        top = std::max(top, feet().y);
        return p().IsJumping;
      },
      3);
  EXPECT_NEAR(top - ground, 1.5f, 0.2f);
}

TEST_F(LocomotionTest, WalkingOffAnEdgeKeepsTheJump) {
  Place("Edge Start");
  ASSERT_TRUE(p().isGrounded);
  Stick(0, 1);
  // Waits for the feet to drop below 3.8 as well as for the ground to be lost, so the tap comes
  // clearly in the air and not on the last frame of contact.
  ASSERT_TRUE(RunUntil([&] { return !p().isGrounded && feet().y < 3.8f; }, 3));
  Stick(0, 0);
  Counter jumps;
  Count(PlayerZ::OnJump, jumps);
  TapJump();
  EXPECT_EQ(jumps.count, 1);
  EXPECT_GT(p().charVelocity.y, 0) << "the air jump lifts";
  // Still in the air after the first tap, so this second one finds the single jump already spent.
  Frames(3);
  TapJump();
  EXPECT_EQ(jumps.count, 1) << "only one without double jump";
}

enum class Landed { Step, Soft, Normal, Hard, Dead };

struct DropCase {
  const char* name;
  float height;
  Landed expected;
  bool blocked = false;  // inside a popup-blocking area
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class LandingTest : public CourseTest, public ::testing::WithParamInterface<DropCase> {};

// The landing type is read where the animation gets it; the dust shows normal and hard ones.
TEST_P(LandingTest, FallHeightDecidesTheLanding) {
  Place("Flat Start");
  if (GetParam().blocked) BoosterManagerZ::Ins()->BlockCount = 1;
  Counter deaths;
  Count(PlayerZ::OnDead, deaths);
  Hang(GetParam().height);
  // Beyond the ground probe's reach it must have been in the air.
  if (GetParam().height > 1) {
    ASSERT_TRUE(RunUntil([&] { return !p().isGrounded; }, 0.5)) << "never left the ground";
  }
  ASSERT_TRUE(RunUntil([&] { return p().isGrounded || !p().IsAlive; }, 5));
  Frames(1);
  engine::ParticleSystem* dust = p().landParticle.Get();
  ASSERT_NE(dust, nullptr);
  CharacterAnimatorZ* anim = p().Animator();
  switch (GetParam().expected) {
    case Landed::Dead:
      EXPECT_FALSE(p().IsAlive);
      EXPECT_EQ(deaths.count, 1);
      return;
    case Landed::Step:
      EXPECT_FALSE(dust->isPlaying());
      EXPECT_EQ(dust->particleCount(), 0);
      break;
    case Landed::Soft:
      // No full puff, but the jump's landing still lifts a little dust.
      EXPECT_FALSE(dust->isPlaying());
      EXPECT_GT(dust->particleCount(), 0);
      EXPECT_LE(dust->particleCount(), PlayerZ::kSoftLandingDust);
      break;
    case Landed::Normal:
    case Landed::Hard:
      EXPECT_TRUE(dust->isPlaying());
      if (anim && anim->animator) {
        EXPECT_EQ(anim->animator->GetInteger("LandingType"),
                  GetParam().expected == Landed::Hard ? 1 : 0);
      }
      break;
  }
  EXPECT_TRUE(p().IsAlive);
  EXPECT_EQ(deaths.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, LandingTest,
                         ::testing::Values(DropCase{"step", 0.6f, Landed::Step},
                                           DropCase{"jump_height", 1.5f, Landed::Soft},
                                           DropCase{"roof", 4, Landed::Normal},
                                           DropCase{"tower", 8, Landed::Hard},
                                           DropCase{"ten_metres", 10, Landed::Hard},
                                           DropCase{"twelve_metres", 12, Landed::Dead},
                                           DropCase{"cliff", 20, Landed::Dead},
                                           DropCase{"blocked_cliff", 20, Landed::Hard, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Ground found less than 0.3 below a character that did not jump is pressed to -1 before the
// landing is judged, so however fast it came it survives.
TEST_F(LocomotionTest, AFatalSpeedFoundJustAboveTheGroundIsSurvived) {
  Place("Flat Start");
  Counter deaths;
  Count(PlayerZ::OnDead, deaths);
  p().isGrounded = false;
  p().IsJumping = false;
  p().charVelocity.y = configs().DieByFall * 2;
  Frames(3);
  EXPECT_TRUE(p().isGrounded);
  EXPECT_TRUE(p().IsAlive);
  EXPECT_EQ(deaths.count, 0);
}

// The count is announced on every ground check, also when it did not change: the jump button
// redraws from it.
TEST_F(LocomotionTest, StandingAnnouncesTheJumpCountEveryFrame) {
  Place("Flat Start");
  ASSERT_EQ(p().JumpCount(), 0);
  std::vector<int> announced;
  engine::Subscription sub =
      PlayerZ::OnUpdateJumpCount.Subscribe([&](int n) { announced.push_back(n); });
  Frames(5);
  EXPECT_GE(announced.size(), 5u);
  EXPECT_TRUE(std::ranges::all_of(announced, [](int n) { return n == 0; }));
}

// A character whose centre stands past the edge that holds it slides off, away from the edge.
TEST_F(LocomotionTest, StandingPastAnEdgeSlidesOffIt) {
  Place("Flat Start");
  // The edge platform's top is at y 4 and its +x side at x 31.5; the centre 0.35 past it.
  p().SetPosition(engine::Vector3(31.85f, 4.02f - p().FeetOffset().y, 10),
                  engine::Quaternion(1, 0, 0, 0));
  Frames(2);
  ASSERT_TRUE(p().isGrounded) << "held by the edge";
  EXPECT_TRUE(RunUntil([&] { return p().envForce.x > 0.05f; }, 0.5)) << "pushed outwards";
  EXPECT_TRUE(RunUntil([&] { return feet().y < 3; }, 2)) << "slid off";
  EXPECT_GT(feet().x, 31.5f);
}

TEST_F(LocomotionTest, WalksUpStepsAndSlopes) {
  Place("Steps Start");
  Stick(0, 1);
  // Height and distance are both required, so neither a hop on the spot nor walking past the steps
  // at ground level would pass.
  EXPECT_TRUE(RunUntil([&] { return feet().y > 0.9f && feet().z > 7; }, 3)) << "steps of 0.25";
  EXPECT_FALSE(p().IsClimbing) << "steps are walked, not climbed";
  Place("Slope Start");
  Stick(0, 1);
  EXPECT_TRUE(RunUntil([&] { return feet().y > 1.4f && feet().z > 9; }, 3)) << "a 20 degree ramp";
}

TEST_F(LocomotionTest, LadderIsClimbedAndLeftWithAJump) {
  Place("Ladder Start");
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([&] { return p().IsClimbingLadder; }, 2));
  ASSERT_TRUE(RunUntil([&] { return feet().y > 1; }, 2)) << "full stick climbs";
  TapJump();
  EXPECT_FALSE(p().IsClimbingLadder);
  // Still pushing into the ladder: it is ignored for half a second after the jump.
  EXPECT_FALSE(RunUntil([&] { return p().IsClimbingLadder; }, 0.4)) << "caught again too early";
  // Either kind of climb counts, because by now the character may meet the wall instead of the
  // ladder.
  EXPECT_TRUE(RunUntil([&] { return p().IsClimbingLadder || p().IsClimbing; }, 1.5))
      << "taken again once the lock is over";
}

TEST_F(LocomotionTest, LadderLeadsOntoTheWall) {
  Place("Ladder Start");
  Stick(0, 1);
  // Being high and far enough isn't sufficient: the climb must also be over, so that the state is
  // read after the character has been put on top.
  EXPECT_TRUE(RunUntil([&] { return !p().IsClimbing && feet().y > 3.9f && feet().z > 10; }, 8));
  Run(0.2);
  EXPECT_TRUE(p().isGrounded);
  // The climb has to hand the character back with its controller switched on, or normal movement
  // could not resume.
  EXPECT_TRUE(p().controller->enabled());
}

// One start marker of the course and whether the ledge in front of it may be climbed. The marker
// also supplies the test's name.
struct LedgeCase {
  const char* marker;
  bool climbed;
};

class LedgeTest : public CourseTest, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(LedgeTest, OnlyARoomyFlatLedgeIsClimbed) {
  Place(GetParam().marker);
  Stick(0, 1);
  bool climbed = false;
  Run(0);
  RunUntil(
      [&] {
        // Remembers that a climb has begun, so the wait ends when it is over and not before it
        // starts. Where no climb is expected the full 4 seconds pass, which is why the result of
        // RunUntil is ignored.
        climbed = climbed || p().IsClimbing;
        return climbed && !p().IsClimbing;
      },
      4);
  EXPECT_EQ(climbed, GetParam().climbed);
  if (GetParam().climbed) {
    EXPECT_NEAR(feet().y, 1.6f, 0.15f) << "stands on the ledge";
    EXPECT_TRUE(p().controller->enabled());
  } else {
    EXPECT_LT(feet().y, 0.3f) << "stays on the ground";
  }
}

INSTANTIATE_TEST_SUITE_P(Ledges, LedgeTest,
                         ::testing::Values(LedgeCase{"Ledge Start", true},
                                           LedgeCase{"Low Ledge Start", false},
                                           LedgeCase{"Steep Ledge Start", false}),
                         [](const auto& param) {
                           // GoogleTest allows no spaces in parameter names, so "Low Ledge Start"
                           // becomes "LowLedgeStart".
                           std::string n = param.param.marker;
                           std::erase(n, ' ');
                           return n;
                         });

TEST_F(LocomotionTest, SwimsUpAndPopsOutOfTheWater) {
  Place("Water Start");
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([&] { return p().IsSwimming; }, 3));
  Stick(0, 0);
  Run(0.3);
  engine.input().KeyDown(engine::Key::Space);  // the up control
  float fastest = 0;
  EXPECT_TRUE(RunUntil(
      [&] {
        // The leap's top speed lasts a moment only, so it is sampled during the wait; by the time
        // the test looks again, gravity has reduced it.
        fastest = std::max(fastest, p().charVelocity.y);
        return !p().IsSwimming;
      },
      4));
  engine.input().KeyUp(engine::Key::Space);
  // Read after the frame: the jump of 20 has had a physics step and a frame of gravity.
  EXPECT_GT(fastest, 18.5f);
  EXPECT_LE(fastest, 20);
  float top = feet().y;
  RunUntil(
      [&] {
        // Follows the rise after leaving the water until the vertical speed turns negative, which
        // marks the top of the leap.
        top = std::max(top, feet().y);
        return p().charVelocity.y < 0;
      },
      3);
  EXPECT_GT(top, 3 + 5) << "far higher than a normal jump out of 3 m of water";
}

// A pool whose floor stands 10.6 up, as a world's rooms do: so far from the origin a sweep along
// a floor it barely clears already counts it as a hit. Floor top at 10.6, water 3 deep.
void RaisedPool(const engine::Vector3& at) {
  engine::GameObject* floor = engine::GameObject::Create("Raised Pool Floor");
  floor->transform().SetPosition(at + engine::Vector3(0, 10.1f, 0));
  floor->AddComponent<engine::BoxCollider>()->SetSize({8, 1, 14});
  engine::GameObject* water = engine::GameObject::Create("Raised Pool Water");
  water->transform().SetPosition(at + engine::Vector3(0, 12.1f, 0));
  auto* body = water->AddComponent<engine::BoxCollider>();
  body->SetSize({6, 3, 11});
  body->SetIsTrigger(true);
  water->AddComponent<UnderWaterTrigger>();
}

// Sinking without up or down, a swimmer drops less than a contact offset a frame. From wherever in
// the water it sinks, on the pool's floor the stick must walk it along.
TEST_F(LocomotionTest, WalksThePoolFloorAfterSinkingToIt) {
  const engine::Vector3 pool(0, 0, 300);
  RaisedPool(pool);
  for (int i = 0; i < 17; ++i) {
    const float height = 1.2f + static_cast<float>(i) * 0.0005f;  // over one frame's sink
    SCOPED_TRACE(height);
    Stick(0, 0);
    p().SetPosition(pool + engine::Vector3(0, 10.6f + height - p().FeetOffset().y, -2),
                    engine::Quaternion(1, 0, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return p().IsSwimming && feet().y < 10.7f; }, 4)) << "sinks";
    Run(0.2);
    const engine::Vector3 sunk = feet();
    Stick(0, 1);
    Run(0.4);
    EXPECT_GT(std::hypot(feet().x - sunk.x, feet().z - sunk.z), 2) << "0.4 s at full stick";
  }
}

struct SwimCase {
  const char* name;
  bool up;
  float facingY;  // of the body's target forward
};
void PrintTo(const SwimCase& c, std::ostream* os) { *os << c.name; }

class SwimPoseTest : public CourseTest, public ::testing::WithParamInterface<SwimCase> {};

// Swimming up or down without the stick turns the body to face where it goes.
TEST_P(SwimPoseTest, TheBodyFacesTheWayItSwims) {
  Place("Water Start");
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([&] { return p().IsSwimming; }, 3));
  Stick(0, 0);
  Run(0.3);
  if (GetParam().up)
    engine.input().KeyDown(engine::Key::Space);
  else
    engine.input().MouseButton(1, true);
  Frames(2);
  ASSERT_TRUE(p().IsSwimming);
  const engine::Vector3 forward = p().graphic.Get()->targetRotation * engine::Vector3(0, 0, 1);
  EXPECT_NEAR(forward.y, GetParam().facingY, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Directions, SwimPoseTest,
                         ::testing::Values(SwimCase{"up", true, 1}, SwimCase{"down", false, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LocomotionTest, IceKeepsTheSlideAfterRelease) {
  Place("Ice Start");
  Stick(0, 1);
  Run(0.5);
  ASSERT_TRUE(p().isOnIce);
  Stick(0, 0);
  // The baseline is taken after the release has taken effect, so the slowdown measured below
  // contains no frame of full stick.
  Frames(2);
  const float before = p().charVelocity.z;
  const float z = feet().z;
  Run(0.5);
  EXPECT_GT(p().charVelocity.z, 0) << "still sliding forward";
  EXPECT_LT(p().charVelocity.z, before) << "slowing down";
  EXPECT_EQ(p().charVelocity.x, 0) << "direction kept";
  EXPECT_GT(feet().z - z, 1) << "slid on";
  // Each release frame loses 0.8 x frame time of the speed.
  const float expected = before * std::pow(1 - 0.8f / 60, 30);
  // Half a second is 30 frames: (1 - 0.8/60)^30 is about 0.67, so roughly two thirds of the speed
  // should remain. The tolerance is 5% of the starting speed.
  EXPECT_NEAR(p().charVelocity.z, expected, 0.05f * before);
}

TEST_F(LocomotionTest, ForceZonePushesAlongItsForward) {
  Place("Force Start");
  const engine::Vector3 start = feet();
  // The stick is never touched, so the movement along x can come from the zone alone, and z must
  // stay where it was.
  Run(1);
  EXPECT_GT(p().envForce.x, 1);
  EXPECT_GT(feet().x - start.x, 1);
  EXPECT_NEAR(feet().z, start.z, 0.05f);
}

}  // namespace
}  // namespace player_test
