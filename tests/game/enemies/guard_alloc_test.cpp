// Guards' steady frames allocate nothing: patrolling, and working out a path to a player in
// their area every frame. Its own binary: it links the counting operator new.
#include <gtest/gtest.h>

#include "tests/game/enemies/enemy_fixture.h"
#include "tests/support/allocation_counter.h"

namespace enemies_test {
namespace {

class GuardAllocTest : public EnemyTest {};

TEST_F(GuardAllocTest, PatrolAndPlayerTrackingAllocateNothing) {
  PoliceBotZ& guard = Guard("Face Guard");
  // The monkey's throws are events of their own (each builds its banana's path): not guards.
  engine::GameObject::Find("Monkey")->SetActive(false);
  // In the unready guard's area, round its face trigger: tracked, never chased.
  p().SetPosition(Vector3(17.5f, 0, 6) - p().FeetOffset(), engine::Quaternion(1, 0, 0, 0));
  // Past the course's first tweens and tasks, and a voice or two.
  Run(10);
  ASSERT_NE(guard.ChasePlayer(), nullptr);
  ASSERT_TRUE(guard.canMoveToPlayer);
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  Frames(600);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
  EXPECT_TRUE(In<GuardStateZ>(Guard())) << "the other guard patrolled meanwhile";
}

}  // namespace
}  // namespace enemies_test
