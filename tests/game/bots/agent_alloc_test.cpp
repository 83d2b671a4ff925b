// Bots walking back and forth round a wall, their corners refreshed every third frame, allocate
// nothing in steady frames.
#include <gtest/gtest.h>

#include "tests/game/bots/bot_fixture.h"
#include "tests/support/allocation_counter.h"

namespace engine::test {
namespace {

struct Shuttle : Component {
  NPBot::AgentController* bot = nullptr;
  bool right = true;
  void Update() override {
    if (bot->IsReachTarget() && !bot->isDoingOffMeshLink()) {
      right = !right;
      bot->SetDestination(right ? Vector3(6, 0, 1) : Vector3(-6, 0, 1));
    }
  }
};

TEST_F(BotTest, SteadyWalkingDoesNotAllocate) {
  Block("Floor", -10, 10, -5, 5);
  Block("Wall", -3, 3, -0.25f, 0.25f, 2, 2);
  Surface();
  std::vector<NPBot::AgentController*> bots;
  for (int i = 0; i < 8; ++i) {
    NPBot::AgentController* bot = Bot({-6, 0, static_cast<float>(i) - 4});
    bot->gameObject().AddComponent<Shuttle>()->bot = bot;
  }
  Frames(300);
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  Frames(200);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace engine::test
