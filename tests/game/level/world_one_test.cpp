// Each room of world 1 is finished by a person's input: the room's script under
// content/InputScripts/World 1, replayed from launch on a save whose frontier is that room (as
// `parkour --input-script` does), reaches the next room's checkpoint, and the last room's the
// gate to world 2, without a death. And a fall into a gap ends on its dead zone.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../player/course_fixture.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "kit/game_extensions.h"

namespace level_test {
namespace {

struct RoomRun {
  int room;        // 1-based
  int frames;      // how long the script may take, from launch
};

class WorldOneRoomTest : public flow_test::FlowTest, public ::testing::WithParamInterface<RoomRun> {};

TEST_P(WorldOneRoomTest, ItsScriptFinishesTheRoom) {
  const RoomRun run = GetParam();
  for (int i = 2; i <= run.room; ++i)
    engine::Prefs::SetInt("FEATURE_UNLOCKED_w1_room" + std::to_string(i), 1);
  engine::InputScriptPlayer script(engine::LoadInputScript(
      flow_test::RepoContent() + "/InputScripts/World 1/room" + std::to_string(run.room) + ".txt"));
  const auto* app = content.Load<ApplicationData>("Datas/Application");
  if (app->physics) engine.Get<engine::Physics>().Apply(*app->physics);
  engine.scenes().LoadScene(app->firstScene);
  KeltoExtension::GameExtensions::OnGameStart();

  const std::string next = "w1_room" + std::to_string(run.room + 1);
  const auto done = [&] {
    if (run.room == 8) return engine::Log::Get().Contains("Load World: world_2");
    for (const std::string& r : ReachedRooms())
      if (r == next) return true;
    return false;
  };
  std::ostringstream trace;  // where the player went, for a failure's message
  bool died = false;
  for (int frame = 1; frame <= run.frames && !done(); ++frame) {
    script.Feed(engine.input(), engine.clocks().frameCount + 1);
    engine.Step(kFrame);
    if (GameplayManagerZ::Ins() && GameplayManagerZ::Ins()->player) {
      PlayerZ& p = flow_test::player();
      if (!p.IsAlive) died = true;
      if (frame % 15 == 0) {
        const engine::Vector3 at = p.FeetPosition();
        trace << frame << ":(" << at.x << "," << at.y << "," << at.z << ") ";
      }
    }
  }
  EXPECT_TRUE(done()) << "room " << run.room << " not finished; " << trace.str();
  EXPECT_FALSE(died) << trace.str();
}

INSTANTIATE_TEST_SUITE_P(Rooms, WorldOneRoomTest,
                         ::testing::Values(RoomRun{1, 900}, RoomRun{2, 900}, RoomRun{3, 1200},
                                           RoomRun{4, 1500}, RoomRun{5, 1500}, RoomRun{6, 1800},
                                           RoomRun{7, 1800}, RoomRun{8, 1800}),
                         [](const auto& p) { return "Room" + std::to_string(p.param.room); });

// A fall into a gap ends on the dead zone laid under it, not in an endless fall.
class WorldOneDeadZoneTest : public player_test::CourseTest {
 protected:
  void SetUp() override {}
};

TEST_F(WorldOneDeadZoneTest, AFallIntoAGapKillsOnItsDeadZone) {
  engine::Prefs::SetInt("FEATURE_UNLOCKED_w1_room2", 1);
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(RunUntil([] { return flow_test::player().IsActivated; }));
  BoosterManagerZ::Ins()->flyVehicles.clear();  // no fall-help offer pausing the fall
  engine::GameObject* pit = engine::GameObject::Find("Brook Hop Pit");
  engine::GameObject* landing = engine::GameObject::Find("Brook Hop Landing");
  ASSERT_NE(pit, nullptr);
  ASSERT_NE(landing, nullptr);
  // Over the middle of the first gap, facing along it: no edge ahead for the hands.
  const engine::Vector3 edge = landing->transform().position() -
                               engine::Vector3(0, 0, landing->transform().localScale().z / 2);
  engine::Transform& spot = engine::GameObject::Create("Over The Gap")->transform();
  spot.SetPosition(edge + engine::Vector3(0, 1.5f, -0.75f));
  spot.SetEulerAngles({0, 90, 0});
  p().SetPosition(&spot, true);
  EXPECT_TRUE(RunUntil([&] { return !p().IsAlive; }, 3));
  EXPECT_FALSE(p().IsAlive);
  const float pitTop = pit->transform().position().y + pit->transform().localScale().y / 2;
  EXPECT_NEAR(feet().y, pitTop, 1.0f) << "dead on the dead zone, 4 m under the way";
}

}  // namespace
}  // namespace level_test
