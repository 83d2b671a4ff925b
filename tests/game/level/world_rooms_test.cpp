// World 2's crane yard (room 3) played through its rides: the player, steered by the stick,
// rides the lift up the wall and the rising shuttle across to the far landing.
#include <gtest/gtest.h>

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
};

TEST_F(WorldRoomsTest, TheCraneYardsLiftCarriesThePlayerUpItsWall) {
  StartAt(3);
  auto& lift = Find<LiftZ>("Crane Yard Lift/Car");
  // Onto the middle of the car, which then rises on its own.
  ASSERT_TRUE(Forward([&] { return feet().z > lift.transform().position().z; }, 4));
  ASSERT_TRUE(RunUntil([&] { return Riding(lift.transform()); }, 1));
  ASSERT_TRUE(RunUntil(
      [&] { return glm::distance(lift.transform().position(), lift.destination->position()) < 1e-3f; },
      4));
  // Off at the top and on along the yard.
  Forward([&] { return feet().z > lift.destination->position().z + 4; }, 3);
  EXPECT_NEAR(feet().y, lift.destination->position().y, 0.2f);
  EXPECT_TRUE(p().IsAlive);
}

TEST_F(WorldRoomsTest, TheCraneYardsRisingShuttleCarriesThePlayerToTheFarLanding) {
  StartAt(3);
  auto& lift = Find<LiftZ>("Crane Yard Lift/Car");
  auto& shuttle = Find<MoveObjectZ>("Crane Yard Shuttle/Platform");
  ASSERT_TRUE(Forward([&] { return feet().z > lift.transform().position().z; }, 4));
  ASSERT_TRUE(RunUntil(
      [&] { return glm::distance(lift.transform().position(), lift.destination->position()) < 1e-3f; },
      5));
  const engine::Vector3 bottom = shuttle.Path().front();
  // Up to the lip, where the 3 m deck comes alongside.
  ASSERT_TRUE(Forward([&] { return feet().z > bottom.z - 3.0f; }, 4));
  ASSERT_TRUE(RunUntil([&] {
    return !shuttle.tween.IsPlaying() && glm::distance(shuttle.transform().position(), bottom) < 0.01f;
  }, 15));
  ASSERT_TRUE(Forward([&] { return feet().z > shuttle.transform().position().z; }, 3));
  ASSERT_TRUE(Riding(Node("Crane Yard Shuttle/Platform/Zone")));
  ASSERT_TRUE(RunUntil([&] {
    return !shuttle.tween.IsPlaying() &&
           glm::distance(shuttle.transform().position(), shuttle.Path().back()) < 0.01f;
  }, 10));
  const engine::Vector3 top = shuttle.Path().back();
  Forward([&] { return feet().z > top.z + 3.5f; }, 3);
  EXPECT_TRUE(InWorld());
  EXPECT_NEAR(feet().y, top.y, 0.2f) << "on the far landing, a metre above the lip";
  EXPECT_TRUE(p().IsAlive);
}

}  // namespace
}  // namespace level_test
