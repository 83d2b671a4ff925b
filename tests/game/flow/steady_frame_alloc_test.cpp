// A steady frame of the whole game (world 1 loaded, the player standing in the first room, the
// play screen open) must not touch the heap. Its own binary: it links the counting operator new.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/bots/parkour_bot_manager.h"
#include "tests/game/flow/flow_test_support.h"
#include "tests/support/allocation_counter.h"

namespace flow_test {
namespace {

// The shipped save: reads must come from memory, not SQLite, once a value is known.
class SteadyGameFrameTest : public FlowTest {
 protected:
  SteadyGameFrameTest() {
    path = std::filesystem::temp_directory_path() /
           ("steady_frame_" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(path);
    sqlite = engine::OpenSqliteStore(path.string());
    engine.SetStore(sqlite.get());
  }
  ~SteadyGameFrameTest() override {
    engine.SetStore(store.get());
    sqlite.reset();
    for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + tail);
  }
  std::filesystem::path path;
  std::unique_ptr<engine::Store> sqlite;
};

TEST_F(SteadyGameFrameTest, AFrameOfWorldOneAllocatesNothing) {
  ASSERT_TRUE(Boot());
  // Past the start-up screens, the first tweens and the engagement timers' first ticks.
  Run(10);
  // The player alone: rivals switch rooms' links and arrive on events that build tiles and
  // views; their own running frames are checked in rival_alloc_tests.
  NPBot::ParkourBotManager::Ins()->IsOn = false;
  NPBot::ParkourBotManager::Ins()->ClearBots();
  Run(1);
  const long before = parkour::testing::AllocationCount();
  const long mallocsBefore = parkour::testing::MallocCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  Frames(600);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0) << "operator new in 600 frames";
  // SQLite and the other C libraries allocate with malloc, which only the sanitizer sees.
  if (mallocsBefore >= 0) {
    EXPECT_EQ(parkour::testing::MallocCount() - mallocsBefore, 0) << "mallocs in 600 frames";
  }
}

}  // namespace
}  // namespace flow_test
