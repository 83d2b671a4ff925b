// The shipped input script steers a fresh game from room 1 to room 2's checkpoint.
#include <gtest/gtest.h>

#include "../flow/flow_test_support.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "kit/game_extensions.h"

namespace player_test {
namespace {

class WalkScriptTest : public flow_test::FlowTest {};

TEST_F(WalkScriptTest, WalksFromRoomOneToRoomTwo) {
  engine::InputScriptPlayer script(
      engine::LoadInputScript(flow_test::RepoContent() + "/InputScripts/walk_to_room2.txt"));
  const auto* app = content.Load<ApplicationData>("Datas/Application");
  // Applied before the first scene loads, so the walk runs under the application's own physics
  // settings when it has any.
  if (app->physics) engine.Get<engine::Physics>().Apply(*app->physics);
  engine.scenes().LoadScene(app->firstScene);
  KeltoExtension::GameExtensions::OnGameStart();
  for (int i = 0; i < 900; ++i) {
    // Input is fed before the step for the frame that step will run, hence the + 1.
    script.Feed(engine.input(), engine.clocks().frameCount + 1);
    engine.Step(kFrame);
  }
  EXPECT_TRUE(script.finished());
  // The exact list means room 2 is reported once and no other room is. The position checks below
  // then catch a walk that stops early or runs on too far.
  EXPECT_EQ(ReachedRooms(), std::vector<std::string>{"w1_room2"});
  const engine::Vector3 at = flow_test::player().transform().position();
  EXPECT_NEAR(at.x, 0, 0.5f);
  EXPECT_GT(at.z, 31.5f) << "past room 2's checkpoint";
  EXPECT_LT(at.z, 43) << "short of room 2's first gap";
  EXPECT_TRUE(flow_test::player().IsAlive);
}

}  // namespace
}  // namespace player_test
