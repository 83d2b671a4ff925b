/*
 * Walks a capsule-shaped CharacterController into walls, steps, slopes, ceilings, lifts and other
 * controllers and checks where it ends up. Some tests call Move() directly and read the result at
 * once; others give a Walker component a velocity and gravity and step frames. The parameterised
 * suites take their scenes from tables whose entries mostly carry a function that builds the
 * scene, run before the controller is placed. Expected positions come from the capsule's radius of
 * 0.5 and its skin of 0.08, which keep its centre 0.58 from a wall.
 */
#include <functional>
#include <ostream>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

// The transform sits at the capsule's middle, so the ground contact is half the height and one
// skin width below it. A centre offset is not taken into account, so the test that sets one
// compares the transform instead.
Vector3 Feet(const CharacterController& cc) {
  return cc.transform().position() - Vector3(0, cc.height() / 2 + cc.skinWidth(), 0);
}

// A thin slab rising at `degrees` towards +x, its top surface meeting the ground at x = 1.
void Slope(PhysicsTest& t, float degrees) {
  // Starting from (1, 0, 0), half the length of 8 along the slope and half the thickness of 0.2
  // below its surface gives the box's centre. At 30 degrees that is about (4.51, 1.91), which puts
  // the top's lower edge at x = 1, y = 0.
  const float a = degrees * math::kDeg2Rad;
  const Vector3 along(std::cos(a), std::sin(a), 0), up(-std::sin(a), std::cos(a), 0);
  t.Box("Slope", Vector3(1, 0, 0) + along * 4.0f - up * 0.1f, {8, 0.2f, 6}, false, 0,
        {0, 0, degrees});
}

// One scene, one walk and the box the feet must end in. The name becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct Course {
  const char* name;
  std::function<void(PhysicsTest&)> build;
  Vector3 velocity;
  Vector3 feetMin, feetMax;  // where the feet end after 1.2 s
  Vector3 start{0, 0, 0};
  // GoogleTest finds this by argument lookup and prints the name in place of the struct's raw
  // bytes.
  friend void PrintTo(const Course& c, std::ostream* os) { *os << c.name; }
};

// The last course starts at x = 3 and 4.5 up. There the 60 degree slope is 2 * tan 60 = 3.46 high,
// so the controller drops about 1 m onto it and then has to slide back to its foot at x = 1.
const Course kCourses[] = {
    {"SlidesAlongAWall",
     [](PhysicsTest& t) {
       // The near face is at x = 2, so the centre stops at 2 - 0.5 - 0.08 = 1.42, while z keeps
       // most of its 3 * 1.2 = 3.6.
       t.Box("Wall", {2.5f, 1.5f, 0}, {1, 3, 20});
     },
     {3, 0, 3},
     {1.35f, -0.05f, 3.0f},
     {1.45f, 0.05f, 3.7f}},
    {"ClimbsAStepBelowItsOffset",
     [](PhysicsTest& t) {
       // The step's front is at x = 2 and its top at 0.2. The walk must cover its full 3.6 m and
       // end at the height of the top.
       t.Box("Step", {3.5f, 0.1f, 0}, {3, 0.2f, 4});
     },
     {3, 0, 0},
     {3.3f, 0.15f, -0.05f},
     {3.7f, 0.25f, 0.05f}},
    {"IsStoppedByAHigherStep",
     [](PhysicsTest& t) {
       // The same front with a top at 0.6, too high to climb, so it acts as a wall and holds the
       // centre at 1.42.
       t.Box("Step", {3.5f, 0.3f, 0}, {3, 0.6f, 4});
     },
     {3, 0, 0},
     {1.3f, -0.05f, -0.05f},
     {1.45f, 0.05f, 0.05f}},
    {"WalksUpASlopeUnderTheLimit",
     [](PhysicsTest& t) { Slope(t, 30); },
     {3, 0, 0},
     {3.2f, 1.0f, -0.05f},
     {3.7f, 1.7f, 0.05f}},
    {"DoesNotWalkUpASlopeOverTheLimit",
     [](PhysicsTest& t) { Slope(t, 60); },
     {3, 0, 0},
     {0.2f, -0.05f, -0.05f},
     {1.0f, 0.1f, 0.05f}},
    {"SlidesDownASteepSlopeItLandsOn",
     [](PhysicsTest& t) { Slope(t, 60); },
     {0, 0, 0},
     {-0.5f, -0.05f, -0.05f},
     {1.0f, 0.1f, 0.05f},
     {3, 4.5f, 0}},
};

class CourseTest : public PhysicsTest, public ::testing::WithParamInterface<Course> {};

TEST_P(CourseTest, EndsWhereTheGroundLetsIt) {
  const Course& course = GetParam();
  Ground();
  // The table's functions take a PhysicsTest&, which this fixture is, so they build into the test
  // that is running.
  course.build(*this);
  CharacterController* cc = Controller(course.start);
  auto* walker = cc->gameObject().AddComponent<Walker>();
  walker->velocity = course.velocity;
  walker->gravity = 20;
  Frames(60);
  const Vector3 feet = Feet(*cc);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_GE(feet[axis], course.feetMin[axis]) << "axis " << axis;
    EXPECT_LE(feet[axis], course.feetMax[axis]) << "axis " << axis;
  }
  // Every course ends on the ground, the ones held back by a wall or a steep slope included.
  EXPECT_TRUE(cc->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseTest, ::testing::ValuesIn(kCourses),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PhysicsTest, FallsOntoABoxAndStaysGrounded) {
  Box("Crate", {0, 0.5f, 0}, {2, 1, 2});
  CharacterController* cc = Controller({0, 3, 0});
  auto* walker = cc->gameObject().AddComponent<Walker>();
  walker->gravity = 20;
  int landed = -1;
  // Falling 2 m under gravity 20 takes about 0.45 s, some 22 frames, which leaves more than 50 to
  // watch it rest.
  for (int frame = 0; frame < 80; ++frame) {
    Frames(1);
    // Keeps the first grounded frame; from then on a single frame off the ground fails the test,
    // which catches flicker that a check at the end would miss.
    if (landed < 0 && cc->isGrounded()) landed = frame;
    if (landed >= 0) {
      EXPECT_TRUE(cc->isGrounded()) << "frame " << frame;
    }
  }
  ASSERT_GT(landed, 5) << "it had to fall first";
  EXPECT_NEAR(Feet(*cc).y, 1.0f, 0.03f) << "on the box, a skin width above it";
  EXPECT_TRUE(HasFlag(walker->last, CollisionFlags::Below));
  EXPECT_NEAR(cc->velocity().y, 0, 0.1f) << "it stands still";
}

TEST_F(PhysicsTest, HeadHitsACeiling) {
  Ground();
  Box("Ceiling", {0, 2.5f, 0}, {4, 0.2f, 4});  // underside at 2.4
  CharacterController* cc = Controller({0, 0, 0});
  // The capsule with its skin stands 2.16 tall under a ceiling at 2.4, so about 0.24 of this 1 m
  // move can happen.
  const CollisionFlags flags = cc->Move({0, 1, 0});
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
  // The 1 is half the capsule's height; with the skin added, the head must end right under the
  // ceiling.
  EXPECT_NEAR(cc->transform().position().y + 1 + cc->skinWidth(), 2.4f, 0.03f);
}

TEST_F(PhysicsTest, MoveReportsItsVelocityAndDisabledControllersStay) {
  Ground();
  CharacterController* cc = Controller({0, 0, 0});
  const Vector3 before = cc->transform().position();
  // No frame is stepped here, so the time step is set by hand: 1 m in 0.5 s must be reported as 2
  // m/s.
  engine.clocks().deltaTime = 0.5;
  cc->Move({1, 0, 0});
  EXPECT_TRUE(Near(cc->velocity(), {2, 0, 0}, 1e-3f));
  EXPECT_TRUE(Near(cc->transform().position(), before + Vector3(1, 0, 0), 1e-3f));

  cc->SetEnabled(false);
  // A disabled controller reports no contact and leaves the transform alone.
  EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_TRUE(Near(cc->transform().position(), before + Vector3(1, 0, 0), 1e-6f));

  cc->SetEnabled(true);
  cc->SetMinMoveDistance(0.1f);
  cc->Move({0.05f, 0, 0});
  EXPECT_TRUE(Near(cc->transform().position(), before + Vector3(1, 0, 0), 1e-6f))
      << "shorter than the minimum move distance";
}

TEST_F(PhysicsTest, PushesOutOfWhatItStartsIn) {
  Ground();
  Box("Crate", {0.8f, 1, 0}, {1, 2, 1});  // overlaps the capsule by 0.2
  CharacterController* cc = Controller({0, 0, 0});
  // The move has no sideways part, so any change in x comes from being pushed out of the crate.
  cc->Move({0, -0.01f, 0});
  const Vector3 p = cc->transform().position();
  // The crate's face is at 0.8 - 0.5 = 0.3, so the centre has to be at 0.3 - 0.5 - 0.08 = -0.28 or
  // less, give or take 0.01.
  EXPECT_LE(p.x, 0.3f - cc->radius() - cc->skinWidth() + 0.01f) << "out by the skin width";
  std::vector<Collider*> touching;
  // The segment's ends are half the height less the radius from the middle, 1 - 0.5. The radius
  // leaves out the skin, so this finds real overlap and not mere nearness.
  physics.OverlapCapsule(p - Vector3(0, 0.5f, 0), p + Vector3(0, 0.5f, 0), cc->radius(), touching);
  for (Collider* c : touching) EXPECT_NE(c->gameObject().name(), "Crate");
}

// A swimmer sinks by less than a sweep's contact offset a frame. Wherever it starts, it must
// settle clear of the floor it reaches: 10 m from the origin a sweep along a floor it barely
// clears already hits it, and its walk stops.
TEST_F(PhysicsTest, WalksOnAfterSinkingSlowlyOntoAFloor) {
  Box("Floor", {0, 10.1f, 0}, {40, 1, 40});  // top at 10.6
  for (int i = 0; i < 16; ++i) {
    // One frame sinks 0.4 * 0.02 = 0.008. Sixteen starts 0.0005 apart cover that span, so the last
    // frame before contact ends at many different distances from the floor.
    const float height = 0.5f + static_cast<float>(i) * 0.0005f;  // over one frame's sink
    SCOPED_TRACE(height);
    CharacterController* cc = Controller({0, 10.6f + height, 0});
    auto* walker = cc->gameObject().AddComponent<Walker>();
    walker->velocity = {0, -0.4f, 0};  // 0.008 a frame
    // 3 s at 0.4 m/s is 1.2 m, more than twice the starting height, so the controller has long
    // landed.
    Frames(150);
    ASSERT_TRUE(cc->isGrounded());
    walker->velocity = {3, -0.4f, 0};
    // 25 frames are 0.5 s, so at 3 m/s the walk must cover 1.5 m; a controller caught on the floor
    // falls short.
    Frames(25);
    EXPECT_NEAR(cc->transform().position().x, 1.5f, 0.1f);
    GameObject::Destroy(&cc->gameObject());
    // Controllers block one another, so the destroyed one is given a frame to go before the next
    // is placed on the same spot.
    Frames(1);
  }
}

struct Place {
  const char* name;
  Vector3 floor;  // the floor's top, under the controller's start
  Vector3 into;   // towards the wall, which stands 2 away
  friend void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }
};

// The worlds' rooms stand up to 40 up and 300 out, where a float's step is a few thousandths of
// the contact offset.
const Place kPlaces[] = {
    {"NearTheOriginAlongX", {0, 0, 0}, {1, 0, 0}},
    {"NearTheOriginAlongZ", {0, 0, 0}, {0, 0, 1}},
    {"RaisedAndFarAlongX", {0, 10.6f, 300}, {1, 0, 0}},
    {"RaisedAndFarAlongZ", {0, 10.6f, 300}, {0, 0, 1}},
    {"HighAndFarAlongX", {0, 35, 300}, {1, 0, 0}},
    {"HighAndFarAlongZ", {0, 35, 300}, {0, 0, -1}},
};

class WallCreepTest : public PhysicsTest, public ::testing::WithParamInterface<Place> {};

// A stick pushed barely towards a wall moves the controller less than a contact offset a frame,
// and a stick mostly along it only grazes it; either way it comes to rest against the wall. From
// there a full stick along the wall must slide it, and one away from it must take it away.
TEST_P(WallCreepTest, SlidesAlongAndLeavesAWallItCreptUpTo) {
  const Place& place = GetParam();
  // The direction into the wall turned a quarter about y: (1, 0, 0) gives (0, 0, -1). It relies on
  // that direction being horizontal and of unit length.
  const Vector3 along(place.into.z, 0, -place.into.x);
  Box("Floor", place.floor - Vector3(0, 0.5f, 0), {40, 1, 40});
  // Centred 2.5 out and 1 thick, so its face is 2 from the start. The absolute values keep the
  // size positive for a place that faces along a negative axis.
  Box("Wall", place.floor + place.into * 2.5f + Vector3(0, 1.5f, 0),
      glm::abs(place.into) * 1.0f + glm::abs(along) * 20.0f + Vector3(0, 3, 0));
  const float touch = 2 - 0.5f - 0.08f;  // where the capsule and its skin meet the wall
  struct Approach {
    float into, along;  // m/s
  };
  const Approach approaches[] = {{0.05f, 0}, {0.25f, 0}, {0.45f, 0}, {0.3f, 3}};
  struct Then {
    const char* name;
    float into, along, up;  // m/s, for 0.5 s
  };
  const Then thens[] = {{"along", 0, 3, 0},
                        {"along, pushing into it", 3, 3, 0},
                        {"away", -3, 0, 0},
                        {"up, pushing into it", 1, 0, 5}};
  for (const Approach& a : approaches) {
    // Metres gained towards the wall in a frame, from 0.001 to 0.009 for these approaches. It is a
    // divisor below, so every approach needs a speed into the wall above zero.
    const float frame = a.into * static_cast<float>(kStep);
    for (int phase = 0; phase < 4; ++phase) {
      for (const Then& then : thens) {
        SCOPED_TRACE(testing::Message() << "approach " << a.into << "+" << a.along << " phase "
                                        << phase << " then " << then.name);
        // Starts 0.02 short of contact and up to three quarters of a frame's move further back. At
        // 0.25 m/s that is 1.4, 1.39875, 1.3975 and 1.39625, so the last move meets the wall at a
        // different point each time.
        const float start = touch - 0.02f - frame * static_cast<float>(phase) / 4;
        CharacterController* cc =
            Controller(place.floor + place.into * start + Vector3(0, 0.05f, 0));
        auto* walker = cc->gameObject().AddComponent<Walker>();
        walker->gravity = 20;
        // Lets it drop the 0.05 it was placed above the floor before it moves sideways.
        Frames(10);
        walker->velocity = place.into * a.into + along * a.along;
        // The way to the wall is below 0.03 for every approach and phase, and ten more frames
        // press the controller against it. At 0.45 m/s that makes 3 + 10 frames.
        Frames(static_cast<int>(0.03f / frame) + 10);
        const Vector3 rest = Feet(*cc);
        // The starts are at 1.40 or less and this asks for more than 1.409, so a controller that
        // never moved fails here and not in the checks below.
        ASSERT_GT(glm::dot(rest - place.floor, place.into), touch - 0.011f) << "at the wall";
        walker->velocity = place.into * then.into + along * then.along + Vector3(0, then.up, 0);
        float peak = 0;
        for (int i = 0; i < 25; ++i) {
          Frames(1);
          // The highest point is kept because a jump at 5 m/s under gravity 20 lasts about 0.5 s,
          // so it may be back down when the loop ends. A free one peaks near 25 / 40 = 0.625.
          peak = std::max(peak, Feet(*cc).y - rest.y);
        }
        const Vector3 moved = Feet(*cc) - rest;
        // 3 m/s for 0.5 s is 1.5 m along the wall; for the moves with no part along it the same
        // check demands that it does not drift.
        EXPECT_NEAR(glm::dot(moved, along), then.along * 0.5f, 0.05f);
        // Progress across the wall is checked just for the move away, as the others are held by
        // the wall or do not press on it.
        if (then.into < 0) {
          EXPECT_NEAR(glm::dot(moved, place.into), then.into * 0.5f, 0.05f);
        }
        if (then.up > 0) {
          EXPECT_GT(peak, 0.4f) << "a jump against the wall rises as far from it";
        } else {
          EXPECT_TRUE(cc->isGrounded());
        }
        GameObject::Destroy(&cc->gameObject());
        Frames(1);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Places, WallCreepTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& test) { return std::string(test.param.name); });

struct Obstacle {
  const char* name;
  // Puts something across the way at x = 2 to 3, the walker being on layer 8.
  std::function<void(PhysicsTest&)> build;
  // Whether the walker must stop in front of it or pass through to the far side.
  bool blocks;
  friend void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.name; }
};

const Obstacle kObstacles[] = {
    {"Wall",
     [](PhysicsTest& t) {
       t.Box("Wall", {2.5f, 1.5f, 0}, {1, 3, 20});
     },
     true},
    {"WallOnAnIgnoredLayer",
     [](PhysicsTest& t) {
       t.Box("Glass", {2.5f, 1.5f, 0}, {1, 3, 20}, false, 9);
       // Only the pair of layers 8 and 9 is switched off, so the walker on layer 8 still stands on
       // the ground.
       t.physics.IgnoreLayerCollision(8, 9);
     },
     false},
    {"TriggerVolume",
     [](PhysicsTest& t) {
       t.Box("Zone", {2.5f, 1.5f, 0}, {1, 3, 20}, true);
     },
     false},
    {"Controller",
     [](PhysicsTest& t) {
       t.Controller({2.5f, 0, 0}, "Other");
     },
     true},
    {"ControllerThatDetectsNoCollisions",
     [](PhysicsTest& t) {
       t.Controller({2.5f, 0, 0}, "Other")->SetDetectCollisions(false);
     },
     false},
};

class ObstacleTest : public PhysicsTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(ObstacleTest, BlocksOrLetsThrough) {
  Ground();
  GetParam().build(*this);
  CharacterController* cc = Controller({0, 0, 0});
  cc->gameObject().SetLayer(8);
  physics.SyncTransforms();  // the other controller was placed after it was added
  // Twelve moves of 0.5 reach x = 6 when nothing is in the way, past the 5.5 asked for; a blocked
  // walker stays short of 2. The small downward part keeps it on the ground.
  for (int i = 0; i < 12; ++i) cc->Move({0.5f, -0.01f, 0});
  if (GetParam().blocks)
    EXPECT_LT(cc->transform().position().x, 2);
  else
    EXPECT_GT(cc->transform().position().x, 5.5f);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ObstacleTest, ::testing::ValuesIn(kObstacles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PhysicsTest, RidesAKinematicLiftThatRisesUnderIt) {
  GameObject* lift = Box("Lift", {0, -0.25f, 0}, {4, 0.5f, 4});  // top at 0
  lift->AddComponent<Rigidbody>()->SetIsKinematic(true);
  CharacterController* cc = Controller({0, 0, 0});
  auto* walker = cc->gameObject().AddComponent<Walker>();
  walker->gravity = 20;
  Frames(5);
  for (int i = 0; i < 30; ++i) {
    // Moved through its transform by 0.05 a frame, 1.5 in all. The controller has no upward speed
    // of its own, so it rises only if the lift carries it.
    lift->transform().Translate({0, 0.05f, 0}, Space::World);
    Frames(1);
  }
  EXPECT_NEAR(Feet(*cc).y, 1.5f, 0.06f) << "on the lift's top, 1.5 up";
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(PhysicsTest, SizeAndCentreChangesTakeEffectAtOnce) {
  Ground();
  Box("Wall", {2.5f, 1.5f, 0}, {1, 3, 20});
  CharacterController* cc = Controller({0, 0, 0});
  cc->SetRadius(1);
  // Ten moves would cover 5 m, so the wall is sure to be reached. No frame is stepped after
  // SetRadius, so the new size has to count from the very next Move.
  for (int i = 0; i < 10; ++i) cc->Move({0.5f, -0.01f, 0});
  EXPECT_NEAR(cc->transform().position().x, 2 - 1 - cc->skinWidth(), 0.03f);

  // The capsule moves with its centre, the transform stays.
  cc->SetCenter({-1, 0, 0});
  const float before = cc->transform().position().x;
  for (int i = 0; i < 10; ++i) cc->Move({0.5f, -0.01f, 0});
  // The capsule now sits 1 behind the transform, so the transform can go 1 further before the
  // capsule meets the wall again.
  EXPECT_NEAR(cc->transform().position().x, before + 1, 0.03f);

  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({-5, 1, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider, cc);
  // The capsule's near side is the centre offset of 1 plus the radius of 1 behind the transform,
  // which shows that queries see the new shape as well as Move does.
  EXPECT_NEAR(hit.point.x, cc->transform().position().x - 2, 0.01f) << "its new size and place";
}

}  // namespace
}  // namespace engine::test
