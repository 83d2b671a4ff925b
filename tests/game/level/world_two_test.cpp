// Each room of world 2 is finished by a person's input: the room's script under
// content/InputScripts/World 2, replayed from launch on a save whose frontier is that room,
// reaches the next room's checkpoint (the last room's gate loads world 3) without a death. The
// rooms whose way is shut until an item is used also leave that interactable stored as used.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../flow/flow_test_support.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "kit/game_extensions.h"

namespace level_test {
namespace {

struct RoomRun {
  int room;                // 1-based
  int frames;              // how long the script may take, from launch
  const char* used = "";   // an interact record the way needs, stored as used once through
};

class WorldTwoRoomTest : public flow_test::FlowTest, public ::testing::WithParamInterface<RoomRun> {};

TEST_P(WorldTwoRoomTest, ItsScriptFinishesTheRoom) {
  const RoomRun run = GetParam();
  flow_test::StoreFrontierWorld2(run.room);
  engine::InputScriptPlayer script(engine::LoadInputScript(
      flow_test::RepoContent() + "/InputScripts/World 2/room" + std::to_string(run.room) + ".txt"));
  const auto* app = content.Load<ApplicationData>("Datas/Application");
  if (app->physics) engine.Get<engine::Physics>().Apply(*app->physics);
  engine.scenes().LoadScene(app->firstScene);
  KeltoExtension::GameExtensions::OnGameStart();

  const std::string next = "w2_room" + std::to_string(run.room + 1);
  const auto done = [&] {
    if (run.room == 8) return engine::Log::Get().Contains("Load World: world_3");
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
      if (!p.IsAlive && !died) {
        died = true;
        trace << "DIED@" << frame << " ";
      }
      if (frame % 15 == 0) {
        const engine::Vector3 at = p.FeetPosition();
        trace << frame << ":(" << at.x << "," << at.y << "," << at.z << ") ";
        if (const char* o = std::getenv("W2OBJ")) {
          std::string path = o;
          const size_t slash = path.find('/');
          if (engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash))) {
            engine::Transform* t = &root->transform();
            if (slash != std::string::npos) t = t->Find(path.substr(slash + 1));
            if (t) trace << "[" << t->position().x << "," << t->position().y << "," << t->position().z << "] ";
          }
        }
      }
    }
  }
  if (std::getenv("W2TRACE")) std::printf("TRACE %s\n", trace.str().c_str());
  EXPECT_TRUE(done()) << "room " << run.room << " not finished; " << trace.str();
  EXPECT_FALSE(died) << trace.str();
  if (*run.used) {
    EXPECT_EQ(engine::Prefs::GetInt(std::string("is_interacted_") + run.used, 0), 1) << run.used;
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, WorldTwoRoomTest,
                         ::testing::Values(RoomRun{1, 1500}, RoomRun{2, 1800}, RoomRun{3, 1800},
                                           RoomRun{4, 1800, "w2_room4_door"}, RoomRun{5, 1800},
                                           RoomRun{6, 2100}, RoomRun{7, 1800},
                                           RoomRun{8, 2400, "w2_room8_bomb_spot"}),
                         [](const auto& p) { return "Room" + std::to_string(p.param.room); });

}  // namespace
}  // namespace level_test
