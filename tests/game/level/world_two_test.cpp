// Each room of world 2 is finished by a person's input: the room's script under
// content/InputScripts/World 2, replayed from launch on a save whose frontier is that room,
// reaches the next room's checkpoint (the last room's gate loads world 3) without a death. The
// rooms whose way is shut until an item is used also leave that interactable stored as used.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "../flow/flow_test_support.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "kit/game_extensions.h"

namespace level_test {
namespace {

// How far a hinge stands from flat, in degrees, whichever way its angles are written.
float Tilt(const engine::Transform& hinge) {
  const float a = std::fmod(std::fabs(hinge.localEulerAngles().x), 360.0f);
  return std::fmin(a, 360.0f - a);
}

class WorldTwo : public flow_test::FlowTest {
 protected:
  // Launches at `room` and feeds its script until `done` holds or `frames` have run; `each`
  // runs after every frame. Keeps a trace of where the player went for a failure's message.
  bool Play(int room, int frames, const std::function<bool()>& done,
            const std::function<void(int)>& each = {}) {
    flow_test::StoreFrontierWorld2(room);
    engine::InputScriptPlayer script(engine::LoadInputScript(
        flow_test::RepoContent() + "/InputScripts/World 2/room" + std::to_string(room) + ".txt"));
    const auto* app = content.Load<ApplicationData>("Datas/Application");
    if (app->physics) engine.Get<engine::Physics>().Apply(*app->physics);
    engine.scenes().LoadScene(app->firstScene);
    KeltoExtension::GameExtensions::OnGameStart();
    for (int frame = 1; frame <= frames && !done(); ++frame) {
      script.Feed(engine.input(), engine.clocks().frameCount + 1);
      engine.Step(kFrame);
      if (!GameplayManagerZ::Ins() || !GameplayManagerZ::Ins()->player) continue;
      PlayerZ& p = flow_test::player();
      if (!p.IsAlive && !died) {
        died = true;
        trace << "died@" << frame << " ";
      }
      if (frame % 15 == 0) {
        const engine::Vector3 at = p.FeetPosition();
        trace << frame << ":(" << at.x << "," << at.y << "," << at.z << ") ";
      }
      if (each) each(frame);
    }
    return done();
  }

  bool Reached(const std::string& room) const {
    for (const std::string& r : ReachedRooms())
      if (r == room) return true;
    return false;
  }

  std::ostringstream trace;
  bool died = false;
};

struct RoomRun {
  int room;               // 1-based
  int frames;             // how long the script may take, from launch
  const char* used = "";  // an interact record the way needs, stored as used once through
};

class WorldTwoRoom : public WorldTwo, public ::testing::WithParamInterface<RoomRun> {};

TEST_P(WorldTwoRoom, ItsScriptFinishesTheRoom) {
  const RoomRun run = GetParam();
  const std::string next = "w2_room" + std::to_string(run.room + 1);
  const bool finished = Play(run.room, run.frames, [&] {
    return run.room == 8 ? engine::Log::Get().Contains("Load World: world_3") : Reached(next);
  });
  EXPECT_TRUE(finished) << "room " << run.room << " not finished; " << trace.str();
  EXPECT_FALSE(died) << trace.str();
  if (*run.used) {
    EXPECT_EQ(engine::Prefs::GetInt(std::string("is_interacted_") + run.used, 0), 1) << run.used;
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, WorldTwoRoom,
                         ::testing::Values(RoomRun{1, 1500}, RoomRun{2, 1800}, RoomRun{3, 1800},
                                           RoomRun{4, 1800, "w2_room4_door"}, RoomRun{5, 1800},
                                           RoomRun{6, 2100}, RoomRun{7, 1800},
                                           RoomRun{8, 2400, "w2_room8_bomb_spot"}),
                         [](const auto& p) { return "Room" + std::to_string(p.param.room); });

// The sluice's timed bridge is down while the runner crosses, and up again a few seconds later,
// so the next one must step on its plate too.
TEST_F(WorldTwo, TheTimedBridgeIsDownForTheCrossingAndRisesAgain) {
  engine::Transform* hinge = nullptr;
  float crossedAt = -1;  // the hinge's tilt the moment the player is over the gap
  int crossedFrame = 0, lastFrame = 0;
  // Six seconds on: the plate springs back four seconds after it was pressed.
  Play(6, 1200, [&] { return crossedFrame && lastFrame > crossedFrame + 360; },
       [&](int frame) {
         lastFrame = frame;
         if (!hinge) {
           engine::GameObject* bridge = engine::GameObject::Find("Sluice Gates Timed Bridge");
           if (bridge) hinge = bridge->transform().Find("Hinge");
         }
         if (!hinge || crossedFrame) return;
         const engine::Vector3 at = flow_test::player().FeetPosition();
         const engine::Vector3 h = hinge->position();
         if (at.z > h.z + 1.5 && at.z < h.z + 2.5) {
           crossedAt = Tilt(*hinge);
           crossedFrame = frame;
         }
       });
  ASSERT_NE(hinge, nullptr);
  ASSERT_TRUE(crossedFrame) << trace.str();
  EXPECT_NEAR(crossedAt, 0, 5) << "down under the runner";
  EXPECT_NEAR(Tilt(*hinge), 90, 5) << "up again behind";
  EXPECT_FALSE(died) << trace.str();
}

}  // namespace
}  // namespace level_test

