// World 1's rooms with their traps stay completable: room 3's spikes are walked round on the
// way to room 4's checkpoint.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../player/course_fixture.h"

namespace level_test {
namespace {

class WorldOneTrapsTest : public player_test::CourseTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return flow_test::player().IsActivated; }));
  }
  bool Steer(float x, float y, std::function<bool()> until, double seconds) {
    Stick(x, y);
    const bool ok = RunUntil(until, seconds);
    Stick(0, 0);
    return ok;
  }
};

TEST_F(WorldOneTrapsTest, RoomThreeLeadsRoundItsSpikesToRoomFour) {
  CheckPointZ& room3 = flow_test::checkpoint(2);
  p().SetPosition(room3.StartPoint.Get(), true);
  Run(0.3);
  // Aside first (either side is clear), past the spikes, back to the middle, up the ramp.
  ASSERT_TRUE(Steer(
      0.7f, 0.7f, [this] { return std::abs(feet().x) > 2.4f; }, 3));
  ASSERT_TRUE(Steer(
      0, 1, [this] { return feet().z > 52.5f; }, 3));
  ASSERT_TRUE(Steer(
      feet().x > 0 ? -0.7f : 0.7f, 0.7f, [this] { return std::abs(feet().x) < 0.3f; }, 3));
  Steer(
      0, 1, [this] { return !ReachedRooms().empty(); }, 4);
  // Room 4 first; the skipped rooms are caught up after it.
  ASSERT_FALSE(ReachedRooms().empty());
  EXPECT_EQ(ReachedRooms().front(), "w1_room4");
  EXPECT_TRUE(p().IsAlive);
}

TEST_F(WorldOneTrapsTest, RoomThreeStraightUpTheMiddleEndsOnTheSpikes) {
  CheckPointZ& room3 = flow_test::checkpoint(2);
  p().SetPosition(room3.StartPoint.Get(), true);
  Run(0.3);
  Steer(
      0, 1, [this] { return !p().IsAlive; }, 4);
  EXPECT_FALSE(p().IsAlive);
  EXPECT_NEAR(feet().z, 50, 1);
}

}  // namespace
}  // namespace level_test
