// World 2's rooms with mechanisms are still played through: the player, steered by input
// scripts, rides from room 2 up to room 3 on the lift and from room 3 up to room 4 on the rising
// platform, and reaches each checkpoint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/move_object_z.h"
#include "game/level/transporter_z.h"
#include "tests/game/level/ride_fixture.h"

namespace level_test {
namespace {

class WorldRoomsTest : public RideTest {
 protected:
  // At the start of room `room` (1-based) of world 2, ready to play.
  void StartAt(int room) {
    flow_test::StoreFrontierWorld2(room);
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return flow_test::player().IsActivated; }));
    ASSERT_EQ(activeScene(), "World 2");
    Run(0.5);
  }
  bool Reached(const std::string& room) {
    const auto rooms = ReachedRooms();
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
  }
};

TEST_F(WorldRoomsTest, LiftCarriesThePlayerFromRoomTwoToRoomThree) {
  StartAt(2);
  auto& lift = Find<LiftZ>("Lift 2/Car");
  Steer("+0 stick 0 1\n+136 stick 0 0\n", 0.2);
  ASSERT_TRUE(Riding(lift.transform()));
  ASSERT_TRUE(RunUntil(
      [&] { return glm::distance(lift.transform().position(), lift.destination->position()) < 1e-3f; },
      4));
  Steer("+0 stick 0 1\n+40 stick 0 0\n", 0.5);
  EXPECT_TRUE(Reached("w2_room3"));
  EXPECT_TRUE(p().IsAlive);
}

TEST_F(WorldRoomsTest, RisingPlatformCarriesThePlayerFromRoomThreeToRoomFour) {
  StartAt(3);
  auto& shuttle = Find<MoveObjectZ>("Shuttle 3/Platform");
  // To the edge of room 3, then on board when the platform rests at the bottom.
  Steer("+0 stick 0 1\n+100 stick 0 0\n", 0.2);
  const engine::Vector3 bottom = shuttle.Path().front();
  ASSERT_TRUE(RunUntil([&] {
    return !shuttle.tween.IsPlaying() && glm::distance(shuttle.transform().position(), bottom) < 0.01f;
  }, 15));
  Steer("+0 stick 0 1\n+25 stick 0 0\n", 0.2);
  ASSERT_TRUE(Riding(Node("Shuttle 3/Platform/Zone")));
  ASSERT_TRUE(RunUntil([&] {
    return !shuttle.tween.IsPlaying() &&
           glm::distance(shuttle.transform().position(), shuttle.Path().back()) < 0.01f;
  }, 10));
  Steer("+0 stick 0 1\n+40 stick 0 0\n", 0.5);
  EXPECT_TRUE(Reached("w2_room4"));
  EXPECT_TRUE(p().IsAlive);
}

}  // namespace
}  // namespace level_test
