// World 2's rooms with mechanisms are still played through: the player, steered by the stick,
// rides room 2's lift up to room 3 and room 3's rising platform across to room 4, and reaches
// each checkpoint.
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
  // Full stick forward until `done`, then let go.
  template <class Pred>
  bool Forward(Pred done, double seconds) {
    Stick(0, 1);
    const bool ok = RunUntil(done, seconds);
    Stick(0, 0);
    return ok;
  }
  bool Reached(const std::string& room) {
    const auto rooms = ReachedRooms();
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
  }
};

TEST_F(WorldRoomsTest, LiftCarriesThePlayerFromRoomTwoToRoomThree) {
  StartAt(2);
  auto& lift = Find<LiftZ>("Frost 2 Lift/Car");
  // Onto the middle of the car, which then rises on its own.
  ASSERT_TRUE(Forward([&] { return feet().z > lift.transform().position().z; }, 4));
  ASSERT_TRUE(RunUntil([&] { return Riding(lift.transform()); }, 1));
  ASSERT_TRUE(RunUntil(
      [&] { return glm::distance(lift.transform().position(), lift.destination->position()) < 1e-3f; },
      4));
  Forward([&] { return Reached("w2_room3"); }, 4);
  EXPECT_TRUE(Reached("w2_room3"));
  EXPECT_TRUE(p().IsAlive);
}

TEST_F(WorldRoomsTest, RisingPlatformCarriesThePlayerFromRoomThreeToRoomFour) {
  StartAt(3);
  auto& shuttle = Find<MoveObjectZ>("Frost 3 Shuttle/Platform");
  const engine::Vector3 bottom = shuttle.Path().front();
  // On board while the platform rests at the bottom, beside the pad.
  ASSERT_TRUE(RunUntil([&] {
    return !shuttle.tween.IsPlaying() && glm::distance(shuttle.transform().position(), bottom) < 0.01f;
  }, 15));
  ASSERT_TRUE(Forward([&] { return feet().z > shuttle.transform().position().z; }, 3));
  ASSERT_TRUE(Riding(Node("Frost 3 Shuttle/Platform/Zone")));
  ASSERT_TRUE(RunUntil([&] {
    return !shuttle.tween.IsPlaying() &&
           glm::distance(shuttle.transform().position(), shuttle.Path().back()) < 0.01f;
  }, 10));
  Forward([&] { return Reached("w2_room4"); }, 4);
  EXPECT_TRUE(Reached("w2_room4"));
  EXPECT_TRUE(p().IsAlive);
}

}  // namespace
}  // namespace level_test
