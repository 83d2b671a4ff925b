// Level volumes acting on the player, and the trigger bookkeeping around teleports and climbs.
#include <string>
#include <vector>

#include "course_fixture.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/volumes/player_trigger_area_z.h"

namespace player_test {
namespace {

using VolumesTest = CourseTest;

TEST_F(VolumesTest, DeadlyStreamKillsOnceWithoutRevive) {
  Place("Stream Start");
  Counter dead, trapBelow;
  Count(PlayerZ::OnDead, dead);
  Count(PlayerZ::OnHitTrapGround, trapBelow);
  // Over the seam of the two streams, high enough to fall faster than 5 m/s.
  p().SetPosition({-34, 4, 12}, engine::Quaternion(1, 0, 0, 0));
  bool warnedAbove = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Remembers a warning that came while the feet were still above 1. One raised on contact
        // would leave this false, even though the event had fired.
        warnedAbove = warnedAbove || (trapBelow.count > 0 && feet().y > 1);
        return !p().IsAlive;
      },
      3));
  EXPECT_TRUE(warnedAbove) << "the fall onto deadly ground is announced before it lands";
  // The body stays on the seam for another second, so a second stream or a repeated contact would
  // show up as a second death.
  Run(1);
  EXPECT_EQ(dead.count, 1);
  EXPECT_EQ(analytics->Count("player_die"), 1u);
}

TEST_F(VolumesTest, ShieldedPlayerWalksOnTheStream) {
  Place("Stream Start");
  p().ToggleShield(true);
  Stick(0, 1);
  // Checks the distance as well as survival: being alive would prove little if the character had
  // not moved along the stream.
  Run(1.2);
  EXPECT_TRUE(p().IsAlive);
  EXPECT_GT(feet().z, 10);
}

// The camera's probe in the pool's water shows the water tint, through the object the gameplay
// manager holds; out of the water it goes again.
TEST_F(VolumesTest, TheCameraUnderWaterShowsTheWaterTint) {
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  engine::GameObject* effect = GameplayManagerZ::Ins()->waterEffect.Get();
  ASSERT_NE(effect, nullptr) << "the manager reaches the rig's water effect";
  const auto& drawn = engine::RenderScene::Get().waterEffects();
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_TRUE(drawn.empty());
  cam->GetComponent<engine::CameraBrain>()->SetEnabled(false);  // hold the camera by hand
  const engine::Vector3 spots[] = {{-18, 1.5f, 12}, {-18, 6, 12}};
  for (const engine::Vector3& at : spots) {
    const bool inside = at.y < 3;
    cam->transform().SetPosition(at);
    Run(0.2);
    EXPECT_EQ(effect->activeSelf(), inside) << "camera at height " << at.y;
    EXPECT_EQ(drawn.size(), inside ? 1u : 0u) << "camera at height " << at.y;
  }
}

TEST_F(VolumesTest, IceFlagFollowsTheVolume) {
  Place("Ice Start");
  Run(0.1);
  EXPECT_TRUE(p().isOnIce);
  // Leaves the ice by being placed elsewhere, not by walking out, so the flag must also clear
  // without a step across the border.
  Place("Flat Start");
  Run(0.1);
  EXPECT_FALSE(p().isOnIce);
}

TEST_F(VolumesTest, ClimbInsideAnAreaNeitherLeavesNorReentersIt) {
  auto* area = engine::GameObject::Find("Ledge Area")->GetComponent<PlayerTriggerAreaZ>();
  std::vector<std::string> seen;
  // The subscriptions are held in locals declared after seen, so they are destroyed before the
  // vector their callbacks write to.
  auto s1 = area->OnTriggerPlayerEnter.Subscribe([&seen](PlayerZ*) { seen.push_back("enter"); });
  auto s2 = area->OnTriggerPlayerExit.Subscribe([&seen](PlayerZ*) { seen.push_back("exit"); });
  Place("Ledge Start");
  ASSERT_EQ(seen, std::vector<std::string>{"enter"});
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([&] { return p().IsClimbing; }, 3));
  // Releasing the stick keeps the character from walking on after the climb and leaving the area
  // for real.
  Stick(0, 0);
  ASSERT_TRUE(RunUntil([&] { return !p().IsClimbing; }, 3));
  Run(0.5);
  EXPECT_EQ(seen, std::vector<std::string>{"enter"});
}

}  // namespace
}  // namespace player_test
