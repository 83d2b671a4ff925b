// Eight rivals looping their rooms, resting and re-aiming on their logic ticks, their names laid
// out over their heads, allocate nothing in steady frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/bots/bot_name_label.h"
#include "tests/game/bots/parkour_fixture.h"
#include "tests/support/allocation_counter.h"

namespace engine::test {
namespace {

TEST_F(ParkourTest, EightRivalsRunningAllocateNothingPerFrame) {
  Block("Floor", -12, 12, -6, 6);
  Block("Wall", -3, 3, -0.25f, 0.25f, 2, 2);
  Surface();
  Screen();
  for (int room = 0; room < 2; ++room) {
    NPBot::ParkourArea* a = Area({{-8, 0, 3}, {8, 0, -3}, {8, 0, 3}});
    NPBot::AreaPointGroup* last = a->FirstPointGroup->NextGroups[0]->NextGroups[0].Get();
    last->NextGroups.emplace_back(a->FirstPointGroup);  // round and round
  }
  roster->botTemplate = TemplateRef("Prefabs/Bots/Rival");
  roster->startConfigs = {{0, 1, 0}};
  roster->minBotNum = roster->maxBotNum = 8;
  roster->Initialize(NPBot::ProfileData("", 0, true));
  roster->IsOn = true;
  Frames(400);
  ASSERT_EQ(roster->createdBots.size(), 8u);
  std::vector<NPBot::BotNameLabel*> labels;
  engine.world().FindObjectsOfType(labels);
  ASSERT_EQ(labels.size(), 8u);
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  Frames(300);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace engine::test
