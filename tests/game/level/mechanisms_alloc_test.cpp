// A steady frame of the mechanisms course: timed blades rising and falling, the lobster on
// patrol, the trap creature posing, the player standing by. None of it may touch the heap. Its
// own binary: it links the counting operator new.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/level/toggler_z.h"
#include "mechanisms_fixture.h"
#include "tests/support/allocation_counter.h"

namespace level_test {
namespace {

TEST_F(MechanismsTest, ASteadyFrameOfTheCourseAllocatesNothing) {
  // The fan spinning too.
  Object("Spin Fan").GetComponent<TogglerZ>()->Open();
  Place("Spikes Start");
  Run(10);  // past every first frame, the blades' first beats and the game's own start-up timers
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  Frames(600);  // two beats of the blades, lobster turns at both ends
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0) << "operator new in 600 frames";
}

}  // namespace
}  // namespace level_test
