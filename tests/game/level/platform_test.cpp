// Looping and one-shot platforms on real path tweens.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "game/level/move_object_once.h"
#include "game/level/move_object_z.h"
#include "tests/game/level/mover_fixture.h"

namespace level_test {
namespace {

// Rides platforms along short paths at 60 frames a second and compares position, facing, flags and
// tween state with times worked out from path length and duration. A looping platform sets off by
// itself in its first frames, so its maker steps no frame and leaves the test room to set options.
// A one-shot platform is stepped once by its maker and then stands until `StartMove`. Tests that
// loop over cases destroy the platform at the end of each one.
class LoopingPlatformTest : public MoverTest {
 protected:
  // Options such as `closedPath`, `baseSpeed` and `timeDelay` must be set on the returned platform
  // before the first frame, when the path is built.
  MoveObjectZ& Make(const std::vector<Vector3>& at, float timeMove) {
    auto* m = engine::GameObject::Create("platform")->AddComponent<MoveObjectZ>();
    m->points = Points(at);
    m->timeMove = timeMove;
    return *m;
  }
};

struct PathCase {
  bool closed, reversed;
  std::vector<Vector3> path;
};

TEST_F(LoopingPlatformTest, PathIsClosedThenReversedAndTheRideStartsAtItsHead) {
  const Vector3 a(0, 0, 0), b(4, 0, 0), c(4, 0, 4);
  const PathCase cases[] = {
      {false, false, {a, b, c}},
      {true, false, {a, b, c, a}},
      {false, true, {c, b, a}},
      // The appended copy of the first point leads after reversing: it starts where it did and
      // runs the points backwards.
      {true, true, {a, c, b, a}},
  };
  for (const PathCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "closed " << k.closed << " reversed " << k.reversed);
    MoveObjectZ& m = Make({a, b, c}, 3);
    m.closedPath = k.closed;
    m.reversePath = k.reversed;
    Frames(1);
    // The sizes must agree before the loop below, which indexes both paths by the expected length.
    ASSERT_EQ(m.Path().size(), k.path.size());
    for (size_t i = 0; i < k.path.size(); ++i) ExpectNear(m.Path()[i], k.path[i]);
    ExpectNear(m.transform().position(), k.path[0]);
    Run(0.2);
    // After 0.2 s the platform has covered less than 1 m of a first leg at least 4 m long, so the
    // offset from the head is still the direction of that leg.
    const Vector3 heading = glm::normalize(m.transform().position() - k.path[0]);
    ExpectNear(heading, glm::normalize(k.path[1] - k.path[0]), 1e-2f);
    engine::GameObject::Destroy(&m.gameObject());
  }
}

TEST_F(LoopingPlatformTest, YoyoLookAtFacesForwardTurnsAtTheEndAndAgainAfterTheStart) {
  // An L: 4 m along +z, then 4 m along +x, at 4 m/s.
  MoveObjectZ& m = Make({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}}, 2);
  m.lookAtTarget = true;
  m.rotationSpeed = 1000;  // turns at once
  // Clearing the log first means the count at the end takes in only index messages from this ride.
  // Index 2 is the far end of the L.
  engine::Log::Get().Clear();
  m.useDebug = true;
  struct Sample {
    double at;
    float yaw;
    bool backwards;
  };
  // Each leg takes 1 s, so the samples fall mid-leg, half a second clear of every corner, and a
  // brief rest at an end does not disturb them.
  const Sample samples[] = {
      {0.5, 0, false},    // out along +z
      {1.5, 90, false},   // out along +x
      {2.5, 270, true},   // back along -x, facing the previous point
      {3.5, 180, true},   // back along -z
      {4.5, 0, false},    // out again after index 0
  };
  double now = 0;
  for (const Sample& s : samples) {
    Run(s.at - now);
    now = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(Yaw(m.transform()), s.yaw, 0.5f);
    EXPECT_EQ(m.tempDir, s.backwards);
  }
  EXPECT_GE(engine::Log::Get().Count("Index: 2"), 1u);
}

TEST_F(LoopingPlatformTest, EveryPassEndsInARestOfTimeDelayEvenWhenItIsZero) {
  struct Case {
    float delay;
    int passesIn3_5s;
  };
  for (const Case k : {Case{0, 3}, Case{0.5f, 2}}) {
    SCOPED_TRACE(k.delay);
    MoveObjectZ& m = Make({{0, 0, 0}, {0, 0, 2}}, 1);
    m.timeDelay = k.delay;
    int pauses = 0;
    bool wasPlaying = true;
    // 210 frames are 3.5 s. With no delay, passes end near 1, 2 and 3 s; with a 0.5 s rest they
    // end near 1 and 2.5 s, and the third would end only at 4 s.
    for (int i = 0; i < 210; ++i) {
      Frames(1);
      const bool playing = m.tween.IsPlaying();
      // Counts changes from playing to not playing, looked at once a frame, so even a rest of zero
      // length has to be visible after some step.
      if (wasPlaying && !playing) ++pauses;
      wasPlaying = playing;
    }
    EXPECT_EQ(m.tween.CompletedLoops(), k.passesIn3_5s);
    EXPECT_EQ(pauses, k.passesIn3_5s);
    engine::GameObject::Destroy(&m.gameObject());
  }
}

TEST_F(LoopingPlatformTest, TimeMoveIsAPassDurationOrASpeed) {
  struct Case {
    bool baseSpeed;
    float timeMove;
    double passSeconds;  // on an 8 m path
  };
  // As a duration, 2 means 2 s whatever the length. As a speed, 2 m/s takes 4 s over the 8 m and 8
  // m/s takes 1 s.
  for (const Case k : {Case{false, 2, 2}, Case{true, 2, 4}, Case{true, 8, 1}}) {
    SCOPED_TRACE(testing::Message() << "speed " << k.baseSpeed << " " << k.timeMove);
    MoveObjectZ& m = Make({{0, 0, 0}, {0, 0, 8}}, k.timeMove);
    m.baseSpeed = k.baseSpeed;
    // A long rest holds the platform at the far end, so the check made 0.1 s after the pass does
    // not catch it on the way back.
    m.timeDelay = 10;
    Run(k.passSeconds / 2);
    EXPECT_NEAR(m.transform().position().z, 4, 0.2f);
    Run(k.passSeconds / 2 + 0.1);
    EXPECT_EQ(m.tween.CompletedLoops(), 1);
    ExpectNear(m.transform().position(), {0, 0, 8});
    engine::GameObject::Destroy(&m.gameObject());
  }
}

TEST_F(LoopingPlatformTest, PauseHoldsEvenWhenAskedDuringARest) {
  MoveObjectZ& m = Make({{0, 0, 0}, {0, 0, 2}}, 1);
  m.timeDelay = 1;
  Run(0.5);
  m.PauseMove();
  const Vector3 held = m.transform().position();
  Run(1);
  ExpectNear(m.transform().position(), held);
  m.ResumeMove();
  Run(0.7);  // to the end (0.5 s) and into its rest
  EXPECT_FALSE(m.tween.IsPlaying());
  // The tween is already stopped by the rest here, about 0.2 s into its 1 s. The pause must
  // outlast that rest: 1.5 s later the platform still has not set off.
  m.PauseMove();
  Run(1.5);
  ExpectNear(m.transform().position(), {0, 0, 2});
  m.ResumeMove();
  // Resuming leads straight into the way back without another full rest: at 2 m/s, half a second
  // brings it from z = 2 to about 1.
  Run(0.5);
  EXPECT_LT(m.transform().position().z, 1.5f);

  // Without a path there is no tween, and nothing to pause or resume.
  MoveObjectZ& lone = Make({{1, 0, 0}}, 1);
  Frames(1);
  lone.PauseMove();
  lone.ResumeMove();
  EXPECT_FALSE(lone.tween.IsActive());
}

TEST_F(LoopingPlatformTest, DestroyedPointsAreSkippedAndItsTweenDiesWithIt) {
  auto points = Points({{0, 0, 0}, {9, 9, 9}, {0, 0, 3}});
  // The frame after this lets the destruction take effect before the platform receives the list,
  // which still holds three entries, one of them dead.
  engine::GameObject::Destroy(&points[1]->gameObject());
  Frames(1);
  auto* m = engine::GameObject::Create("platform")->AddComponent<MoveObjectZ>();
  m->points = points;
  m->timeMove = 1;
  Frames(1);
  ASSERT_EQ(m->Path().size(), 2u);
  ExpectNear(m->Path()[1], {0, 0, 3});
  // A copy of the tween handle, because `m` must not be touched once its object has been
  // destroyed.
  const engine::Tween t = m->tween;
  engine::GameObject::Destroy(&m->gameObject());
  Frames(1);
  EXPECT_FALSE(t.IsActive());
}

class OneShotPlatformTest : public MoverTest {
 protected:
  // From `StartMove` on, each run is 0.25 s of waiting and then 1 s of travel, 1.25 s in all.
  MoveObjectOnce& Make(const std::vector<Vector3>& at) {
    auto* m = engine::GameObject::Create("platform")->AddComponent<MoveObjectOnce>();
    m->points = Points(at);
    m->timeMove = 1;
    m->timeDelay = 0.25f;
    Frames(1);
    return *m;
  }
};

TEST_F(OneShotPlatformTest, WaitsThenTravelsOnceAndRunsAgainFromTheStartWhenAsked) {
  MoveObjectOnce& m = Make({{0, 0, 0}, {0, 0, 4}});
  Run(0.5);
  ExpectNear(m.transform().position(), {0, 0, 0});
  m.StartMove();
  Run(0.15);
  EXPECT_TRUE(m.IsWaiting());
  EXPECT_FALSE(m.isMoving);
  ExpectNear(m.transform().position(), {0, 0, 0});
  Run(0.6);  // 0.5 s into the move
  EXPECT_TRUE(m.isMoving);
  const float halfway = m.transform().position().z;
  EXPECT_NEAR(halfway, 2, 0.2f);
  // Asked again while moving: nothing changes, it keeps going and ends on time.
  m.StartMove();
  Run(0.3);
  EXPECT_GT(m.transform().position().z, halfway);
  Run(0.3);
  // The move is over 1.1 s after it began. Had the second call restarted it, only 0.6 s would have
  // passed since then and it would still be under way.
  EXPECT_FALSE(m.isMoving);
  ExpectNear(m.transform().position(), {0, 0, 4});
  // Asked after the end: the same path again, from its first point.
  m.StartMove();
  Run(0.3);
  EXPECT_TRUE(m.isMoving);
  // Only about 0.05 s into the second run, so a z below 1 shows that it went back to the first
  // point and did not start from z = 4.
  EXPECT_LT(m.transform().position().z, 1);
  Run(1);
  EXPECT_FALSE(m.isMoving);
  ExpectNear(m.transform().position(), {0, 0, 4});
}

TEST_F(OneShotPlatformTest, JumpsToEitherEndAndStaysThere) {
  MoveObjectOnce& m = Make({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}});
  m.StartMove();
  Run(0.5);
  EXPECT_TRUE(m.isMoving);
  // Called about a quarter of the way through the move. The tween must stop as well, or the next
  // half second would pull the platform off the last point.
  m.MoveToEndInstantly();
  EXPECT_FALSE(m.isMoving);
  Run(0.5);
  ExpectNear(m.transform().position(), {4, 0, 4});
  m.GoToFirstPoint();
  // A start still waiting is dropped too.
  m.StartMove();
  m.GoToFirstPoint();
  // Well past the 0.25 s delay, so a start that had survived would show as a platform on the move.
  Run(1);
  EXPECT_FALSE(m.isMoving);
  ExpectNear(m.transform().position(), {0, 0, 0});
}

TEST_F(OneShotPlatformTest, FewerThanTwoPointsBuildNothing) {
  MoveObjectOnce& m = Make({{5, 0, 0}});
  // Set away from the single point at x = 5, so being moved to that point would be noticed as well
  // as travelling. The 1.5 s covers the full wait and travel time.
  m.transform().SetPosition({1, 2, 3});
  m.StartMove();
  Run(1.5);
  EXPECT_FALSE(m.tween.IsActive());
  EXPECT_FALSE(m.isMoving);
  ExpectNear(m.transform().position(), {1, 2, 3});
}

}  // namespace
}  // namespace level_test
