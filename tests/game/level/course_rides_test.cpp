// The real player on the mechanisms course, steered by input scripts: rides on a shuttling
// platform, a one-way platform, a lift and a ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "game/level/move_object_once.h"
#include "game/level/move_object_z.h"
#include "game/level/transporter_z.h"
#include "tests/game/level/ride_fixture.h"

namespace level_test {
namespace {

using engine::Vector3;

// The course is loaded only after the booted game has activated its player, as every test here
// steers that player from the first step.
class CourseRidesTest : public RideTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return flow_test::player().IsActivated; }));
    engine.scenes().LoadScene("MechanismsCourse");
    Frames(2);
  }
};

TEST_F(CourseRidesTest, ShuttleCarriesThePlayerAFullLoopAndLetsThemOffAtTheFarEnd) {
  auto& shuttle = Find<MoveObjectZ>("Shuttle/Platform");
  auto& zone = Node("Shuttle/Platform/Zone");
  const Vector3 a = shuttle.Path().front(), b = shuttle.Path().back();
  Place("Shuttle Start");
  // Board at A during a rest.
  ASSERT_TRUE(RunUntil([&] {
    // Both conditions are needed: the platform also rests at B, and it is still near A for a
    // moment after setting off.
    return !shuttle.tween.IsPlaying() && glm::distance(shuttle.transform().position(), a) < 0.01f;
  }, 15));
  // In these scripts the first line pushes the stick forward and the second lets it go; the number
  // after them is extra time in seconds to settle.
  Steer("+0 stick 0 1\n+40 stick 0 0\n", 0.2);
  ASSERT_TRUE(Riding(zone));
  EXPECT_NEAR(feet().z, a.z, 1.0f);

  // There, back, and there again, resting at each end.
  RideWatch watch{&shuttle.transform()};
  // An end is counted when the tween goes from playing to not playing, so the rest at A during
  // boarding does not count. Three ends are B, A and B again, which is why the platform must stand
  // at B afterwards.
  int ends = 0;
  bool wasPlaying = false;
  while (ends < 3) {
    Frames(1);
    watch.Sample(feet());
    const bool playing = shuttle.tween.IsPlaying();
    if (wasPlaying && !playing) ++ends;
    wasPlaying = playing;
    ASSERT_TRUE(Riding(zone)) << "fell off after " << ends << " ends";
    // The loop has no time limit of its own; this stops it at 7200 frames, two minutes at 60
    // frames a second, if the platform no longer moves.
    ASSERT_LT(engine.clocks().frameCount, 60u * 120u);
  }
  EXPECT_NEAR(shuttle.transform().position().z, b.z, 0.01f);
  EXPECT_LT(watch.drift, 0.05f);
  EXPECT_LT(watch.bounce, 0.05f);
  RecordProperty("shuttle_drift_m", std::to_string(watch.drift));
  RecordProperty("shuttle_bounce_m", std::to_string(watch.bounce));

  // Off at the far end, during the rest: back in the world, standing on the far pad.
  Steer("+0 stick 0 1\n+30 stick 0 0\n", 0.5);
  EXPECT_TRUE(InWorld());
  EXPECT_TRUE(p().isGrounded);
  // Beyond z 22 and at height 2 the player is on the far pad and not on the platform's edge.
  EXPECT_GT(feet().z, 22);
  EXPECT_NEAR(feet().y, 2, 0.1f);
}

// Positions are taken relative to the platform, before and after the jump. A player who kept still
// in the world while in the air would land behind their old spot by the distance the platform had
// moved.
TEST_F(CourseRidesTest, AJumpOnAMovingPlatformLandsBackOnIt) {
  auto& shuttle = Find<MoveObjectZ>("Shuttle/Platform");
  auto& zone = Node("Shuttle/Platform/Zone");
  const Vector3 a = shuttle.Path().front();
  Place("Shuttle Start");
  ASSERT_TRUE(RunUntil([&] {
    return !shuttle.tween.IsPlaying() && glm::distance(shuttle.transform().position(), a) < 0.01f;
  }, 15));
  Steer("+0 stick 0 1\n+40 stick 0 0\n", 0.2);
  ASSERT_TRUE(RunUntil([&] { return shuttle.tween.IsPlaying(); }, 3));
  Run(1);  // under way
  const Vector3 before = feet() - shuttle.transform().position();
  float highest = 0;
  // The height is sampled while the script runs, because the top of the jump has passed by the
  // time Steer returns.
  Steer("+0 key down Space\n+2 key up Space\n", 1.2, [&] {
    highest = std::max(highest, feet().y - shuttle.transform().position().y);
  });
  EXPECT_GT(highest, 1);
  EXPECT_TRUE(Riding(zone));
  EXPECT_TRUE(p().isGrounded);
  const Vector3 after = feet() - shuttle.transform().position();
  EXPECT_LT(std::hypot(after.x - before.x, after.z - before.z), 0.05f);
}

// Standing on this platform does not start it; the test calls StartMove in place of the toggler.
TEST_F(CourseRidesTest, OneWayPlatformCrossesOnceStartedAndStaysAtTheFarEnd) {
  auto& platform = Find<MoveObjectOnce>("OneWay/Platform");
  Place("OneWay Start");
  Steer("+0 stick 0 1\n+40 stick 0 0\n", 1.0);
  auto& zone = Node("OneWay/Platform/Zone");
  ASSERT_TRUE(Riding(zone)) << "the platform waits for its toggler";
  platform.StartMove();
  RideWatch watch{&platform.transform()};
  // The start and the end are awaited separately. Waiting only for isMoving to be false would
  // succeed at once, before the platform had left. Both conditions also sample the ride on each
  // check, so no frame of it is missed.
  ASSERT_TRUE(RunUntil([&] {
    watch.Sample(feet());
    return platform.isMoving;
  }, 2));
  ASSERT_TRUE(RunUntil([&] {
    watch.Sample(feet());
    return !platform.isMoving;
  }, 10));
  EXPECT_TRUE(Riding(zone));
  EXPECT_LT(watch.drift, 0.05f);
  // Two more seconds at the far end would show a platform that turns back.
  Run(2);
  EXPECT_NEAR(platform.transform().position().z, 20.4f, 0.01f);
  Steer("+0 stick 0 1\n+30 stick 0 0\n", 0.5);
  EXPECT_TRUE(InWorld());
  EXPECT_GT(feet().z, 22);
}

// The reset volume lies on the way to the lift, so the player crosses it on each approach. It must
// do no harm to a lift at the bottom and must fetch one that stayed at the top.
TEST_F(CourseRidesTest, LiftStartsWhenSteppedOnAndItsResetVolumeSendsItBack) {
  auto& lift = Find<LiftZ>("Lift/Car");
  const Vector3 bottom = lift.startPos->position(), top = lift.destination->position();
  Place("Lift Start");
  ASSERT_FALSE(lift.isMoved);
  EXPECT_TRUE(lift.guide->activeSelf());
  // On through the reset volume, then the lift sets off under the player.
  RideWatch watch{&lift.transform()};
  // The lift has to set off from the step onto it alone; nothing in the test starts it.
  Steer("+0 stick 0 1\n+52 stick 0 0\n", 0.1);
  EXPECT_TRUE(lift.isMoved);
  EXPECT_FALSE(lift.guide->activeSelf());
  ASSERT_TRUE(Riding(lift.transform()));
  ASSERT_TRUE(RunUntil([&] {
    watch.Sample(feet());
    return glm::distance(lift.transform().position(), top) < 1e-3f;
  }, 5));
  EXPECT_LT(watch.drift, 0.05f);
  EXPECT_LT(watch.bounce, 0.05f);
  RecordProperty("lift_bounce_m", std::to_string(watch.bounce));
  EXPECT_NEAR(feet().y, top.y, 0.1f);

  // Off onto the tower; the lift stays up.
  Steer("+0 stick 0 1\n+30 stick 0 0\n", 0.5);
  EXPECT_TRUE(InWorld());
  EXPECT_NEAR(feet().y, 5.2f, 0.1f);
  Run(2);
  ExpectNear(lift.transform().position(), top);

  // Back at the start: walking into the reset volume brings the lift down at once.
  Place("Lift Start");
  // The push ends at 18 instead of 52, far enough to reach the reset volume but short of the lift,
  // which would otherwise set off again and spoil the checks below.
  Steer("+0 stick 0 1\n+18 stick 0 0\n", 0.2);
  EXPECT_FALSE(lift.isMoved);
  EXPECT_TRUE(lift.guide->activeSelf());
  ExpectNear(lift.transform().position(), bottom);
}

TEST_F(CourseRidesTest, LiftLeftMidRideKeepsGoing) {
  auto& lift = Find<LiftZ>("Lift/Car");
  Place("Lift Start");
  Steer("+0 stick 0 1\n+52 stick 0 0\n", 0.5);
  ASSERT_TRUE(lift.isMoved);
  // The player is taken off by a direct move, without walking off the edge. The ride must let go
  // of them, and the lift must still finish its way.
  p().SetPosition(Vector3(0, 1.1f, -3), engine::Quaternion(1, 0, 0, 0));
  Run(0.2);
  EXPECT_TRUE(InWorld());
  Run(3);
  ExpectNear(lift.transform().position(), lift.destination->position());
}

TEST_F(CourseRidesTest, ShipSailsThePlayerAcrossOnceAndARevivesBringsItBack) {
  auto& ship = Find<ShipZ>("Ship/Boat");
  auto& zone = Node("Ship/Boat/Deck Zone");
  const Vector3 dock = ship.movePoints.front()->position();
  const Vector3 end = ship.movePoints.back()->position();
  Place("Ship Start");
  Steer("+0 stick 0 1\n+45 stick 0 0\n", 0.2);
  ASSERT_TRUE(ship.isMoved);
  ASSERT_TRUE(Riding(zone));
  // The ship's own collider is off once it has sailed and on again after the revive, along with
  // isMoved.
  EXPECT_FALSE(ship._collider->enabled());
  RideWatch watch{&ship.transform()};
  ASSERT_TRUE(RunUntil([&] {
    // The feet are measured in the ship's own axes and set back at its position, so a turn of the
    // hull is not counted as drift of a player who turns with it.
    watch.Sample(ship.transform().InverseTransformPoint(feet()) + ship.transform().position());
    return !ship.moveTween.IsActive();
  }, 20));
  ASSERT_TRUE(Riding(zone));
  ExpectNear(ship.transform().position(), end);
  EXPECT_LT(watch.drift, 0.1f);
  EXPECT_LT(watch.bounce, 0.05f);
  RecordProperty("ship_drift_m", std::to_string(watch.drift));

  // Ashore at the far dock; the ship stays, and boarding again does not send it back.
  Run(1);
  Steer("+0 stick 0 1\n+75 stick 0 0\n", 0.5);
  EXPECT_TRUE(InWorld());
  EXPECT_GT(feet().z, 41.7f);
  EXPECT_NEAR(feet().y, 1, 0.1f);
  // The stick is pulled back to walk onto the deck again. isMoved is still true from the first
  // trip, so boarding must not start a second one.
  Steer("+0 stick 0 -1\n+50 stick 0 0\n", 0.5);
  EXPECT_TRUE(Riding(zone));
  EXPECT_TRUE(ship.isMoved);
  ExpectNear(ship.transform().position(), end);

  // A death and a revive: the ship is back at its dock, ready to board.
  Place("Ship Start");
  p().Die(true, false);
  // The death gets half a second to play out before the revive is asked for, and the ship is
  // checked two frames later.
  Run(0.5);
  flow_test::gameplay().Revive();
  Frames(2);
  EXPECT_FALSE(ship.isMoved);
  EXPECT_TRUE(ship._collider->enabled());
  ExpectNear(ship.transform().position(), dock);
}


// Each case builds its own platform, rides it for 8 s and removes it, so no state of one ride
// reaches the next.
TEST_F(CourseRidesTest, RidesStayPutAtAnyFrameRateGoingAlongOrUpAndDown) {
  struct Case {
    double frame;
    Vector3 travel;
  };
  const Case cases[] = {
      {1.0 / 30, {0, 0, 12}}, {1.0 / 60, {0, 0, 12}}, {1.0 / 144, {0, 0, 12}},
      {1.0 / 30, {0, 4, 0}},  {1.0 / 60, {0, 4, 0}},  {1.0 / 144, {0, 4, 0}},
  };
  float worst = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "fps " << 1 / k.frame << " travel " << k.travel.y);
    engine::GameObject* root = content.Instantiate("Prefabs/Mechanisms/ShuttlePlatform");
    root->transform().SetPosition({-20, 0.3f, 5});
    // Point B is moved before the new platform has had a frame, so that its path runs the distance
    // and direction of this case.
    root->transform().Find("Points/B")->SetLocalPosition(k.travel);
    Frames(1);
    auto& shuttle = *root->transform().Find("Platform")->gameObject().GetComponent<MoveObjectZ>();
    p().SetPosition(shuttle.transform().position() + Vector3(0, 1.1f, 0),
                    engine::Quaternion(1, 0, 0, 0));
    Run(0.3);
    ASSERT_TRUE(Riding(*root->transform().Find("Platform/Zone")));
    RideWatch watch{&shuttle.transform()};
    // The number of steps follows from the frame length, so every case rides for the same time:
    // about 240 steps at 30 frames a second, 1152 at 144.
    for (int i = 0; i < static_cast<int>(8 / k.frame); ++i) {
      engine.Step(k.frame);
      watch.Sample(feet());
    }
    EXPECT_TRUE(Riding(*root->transform().Find("Platform/Zone")));
    // The limit is ten times tighter than in the course rides above, as the player only stands
    // still here.
    EXPECT_LT(watch.drift, 0.005f);
    EXPECT_LT(watch.bounce, 0.005f);
    worst = std::max({worst, watch.drift, watch.bounce});
    // The player is moved off and given a frame to leave the ride before the platform is
    // destroyed, so that it is not removed from under them.
    p().SetPosition(Vector3(0, 1.1f, 0), engine::Quaternion(1, 0, 0, 0));
    Frames(1);
    engine::GameObject::Destroy(root);
    Frames(1);
  }
  RecordProperty("worst_ride_error_m", std::to_string(worst));
}

}  // namespace
}  // namespace level_test
