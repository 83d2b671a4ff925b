// World 1's rooms with their traps stay completable: the last room's spikes are walked round,
// and walking straight at them kills.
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
    engine::GameObject* go = engine::GameObject::Find("Spike Field Spikes");
    ASSERT_NE(go, nullptr);
    spikes = go->transform().position();
    CheckPointZ& room = flow_test::checkpoint(7);
    ASSERT_LT(room.transform().position().z, spikes.z) << "the spikes lie in the last room";
    p().SetPosition(room.StartPoint.Get(), true);
    Run(0.3);
  }
  bool Steer(float x, float y, std::function<bool()> until, double seconds) {
    Stick(x, y);
    const bool ok = RunUntil(until, seconds);
    Stick(0, 0);
    return ok;
  }
  engine::Vector3 spikes;
};

TEST_F(WorldOneTrapsTest, LastRoomLeadsRoundItsSpikes) {
  // Aside first (either side is clear), past the spikes, back towards the middle.
  ASSERT_TRUE(Steer(0.7f, 0.7f, [this] { return std::abs(feet().x) > 1.9f; }, 3));
  ASSERT_TRUE(Steer(0, 1, [this] { return feet().z > spikes.z + 1.5f; }, 3));
  ASSERT_TRUE(Steer(feet().x > 0 ? -0.7f : 0.7f, 0.7f, [this] { return std::abs(feet().x) < 0.5f; }, 3));
  Run(0.5);
  EXPECT_TRUE(p().IsAlive);
  EXPECT_GT(feet().z, spikes.z + 1.5f);
}

TEST_F(WorldOneTrapsTest, LastRoomStraightUpTheMiddleEndsOnTheSpikes) {
  Steer(0, 1, [this] { return !p().IsAlive; }, 4);
  EXPECT_FALSE(p().IsAlive);
  EXPECT_NEAR(feet().z, spikes.z, 1);
}

}  // namespace
}  // namespace level_test
