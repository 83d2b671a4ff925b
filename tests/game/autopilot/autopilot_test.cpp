// The autopilot on the shipped game, booted as the executable boots it: each room of the first
// world is finished through the input alone, and a death sends it back to the room's start.
#include "game/autopilot/autopilot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input_script.h"
#include "game/autopilot/room_run.h"
#include "tests/game/flow/flow_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using autopilot::Autopilot;
using autopilot::Outcome;
using autopilot::RoomRun;

namespace fs = std::filesystem;

// The shipped content with the test's course in place of the first two worlds: their scenes,
// their world records (as many rooms as the course has) and the world list.
std::string CourseContent() {
  static parkour::testing::TempDir dir;
  static const std::string root = [] {
    const fs::path shipped = flow_test::RepoContent(), fixtures = AUTOPILOT_FIXTURES;
    const fs::path out = dir.path() / "content";
    // Every file of the shipped content, linked, but where the fixtures have their own.
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
      const fs::path rel = fs::relative(entry.path(), shipped);
      if (entry.is_directory()) {
        fs::create_directories(out / rel);
      } else {
        const fs::path own = fixtures / rel;
        fs::create_symlink(fs::exists(own) ? own : entry.path(), out / rel);
      }
    }
    return out.string();
  }();
  return root;
}

class AutopilotTest : public flow_test::FlowTest {
 protected:
  explicit AutopilotTest(const std::string& root = flow_test::RepoContent()) : FlowTest(root) {}

  // The first world's rooms, as `--autopilot all` lists them.
  std::vector<RoomRun> FirstWorld() {
    std::vector<RoomRun> rooms = autopilot::ListRooms(content);
    std::erase_if(rooms, [&](const RoomRun& r) { return r.world != rooms.front().world; });
    return rooms;
  }
  // The plans it logged, to show with a failure.
  static std::string Plans() {
    std::string out;
    for (const auto& line : engine::Log::Get().lines())
      if (line.text.starts_with("autopilot:")) out += "\n  " + line.text;
    return out;
  }
  // Boots on the room's frontier and plays; `during` runs after each frame.
  template <class F>
  void Play(Autopilot& pilot, const RoomRun& room, F during) {
    for (const std::string& key : room.unlocked) engine::Prefs::SetInt(key, 1);
    ASSERT_TRUE(Boot());
    while (!pilot.done()) {
      pilot.BeforeFrame(engine);
      engine.Step(kFrame);
      during();
    }
  }
};

// One room a case, each on a fresh boot; rooms past the world's last are skipped.
class AutopilotRoomTest : public AutopilotTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutopilotRoomTest, FinishesTheRoomOfTheFirstWorldThroughTheInputAlone) {
  const std::vector<RoomRun> rooms = FirstWorld();
  if (static_cast<size_t>(GetParam()) >= rooms.size()) GTEST_SKIP() << "the world is shorter";
  const RoomRun& room = rooms[static_cast<size_t>(GetParam())];
  Autopilot pilot(room.goal);
  bool moved = false;
  Play(pilot, room, [&] { moved = moved || engine.input().virtualStick() != glm::vec2(0); });
  EXPECT_EQ(pilot.outcome(), Outcome::Finished) << room.room << ": " << pilot.reason() << Plans();
  EXPECT_EQ(pilot.deaths(), 0);
  EXPECT_TRUE(moved);
  // What it played parses as the script it claims to be.
  EXPECT_NO_THROW(engine::ParseInputScript(pilot.script(), room.room));
}
INSTANTIATE_TEST_SUITE_P(Rooms, AutopilotRoomTest, ::testing::Range(0, 12));

// The course's rooms. The first world's: a gap, a ledge, a ladder, a high ledge and the gate,
// found from the mesh and the ladder alone (no links, no hints). The second's: a door whose key
// lies off the way, a shuttle platform taken by two hints, a pool, spikes, a bear that lets the
// player through once it is brought the fish from a chest, a court whose guard walks its beat
// across the way, and a guard that gives chase from beside the way to the end gate.
class AutopilotCourseTest : public AutopilotTest, public ::testing::WithParamInterface<int> {
 protected:
  AutopilotCourseTest() : AutopilotTest(CourseContent()) {}
};

TEST_P(AutopilotCourseTest, FinishesTheCourseRoom) {
  const RoomRun room = autopilot::ListRooms(content).at(static_cast<size_t>(GetParam()));
  Autopilot pilot(room.goal);
  Play(pilot, room, [] {});
  EXPECT_EQ(pilot.outcome(), Outcome::Finished) << room.room << ": " << pilot.reason() << Plans();
  EXPECT_EQ(pilot.deaths(), 0);
}
INSTANTIATE_TEST_SUITE_P(Course, AutopilotCourseTest, ::testing::Range(0, 11));

TEST_F(AutopilotTest, ADeathIsRetriedFromTheRoomsStart) {
  const RoomRun room = FirstWorld().front();
  Autopilot pilot(room.goal);
  bool killed = false;
  engine::Vector3 start{0};
  Play(pilot, room, [&] {
    PlayerZ& p = flow_test::player();
    if (!killed && p.IsActivated && start == engine::Vector3(0)) start = p.transform().position();
    // Half way along, the room kills the player once.
    if (!killed && start != engine::Vector3(0) &&
        glm::length(p.transform().position() - start) > 3) {
      p.Die(false, false);
      killed = true;
    }
  });
  ASSERT_TRUE(killed);
  EXPECT_EQ(pilot.outcome(), Outcome::Finished) << pilot.reason();
  EXPECT_EQ(pilot.deaths(), 1);
  // Back at the start by the death screen's replay button, tapped through the touch input.
  EXPECT_NE(pilot.script().find("touch down"), std::string::npos);
  EXPECT_EQ(ReachedRooms().back(), FirstWorld()[1].room);
}

TEST_F(AutopilotTest, FailsAtItsFrameCapInsteadOfPlayingOn) {
  const RoomRun room = FirstWorld().front();
  Autopilot pilot(room.goal, 120);
  Play(pilot, room, [] {});
  EXPECT_EQ(pilot.outcome(), Outcome::Failed);
  EXPECT_GT(pilot.frames(), 120u);
  EXPECT_NE(pilot.reason().find("120 frames"), std::string::npos);
}

}  // namespace
