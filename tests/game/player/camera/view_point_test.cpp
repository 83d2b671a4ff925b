/*
 * Checks the components that borrow the camera for a while: view points shown singly or in a
 * group, a preview point, a hold that trails a moving object and an object that turns with the
 * camera. A group takes control from the player, lets each point claim the camera, raise its view
 * event and hold for its time, then returns control and refocuses on the character. ViewPointTest
 * records every view event together with the player's control flag at that moment. The last two
 * tests use the plain rig fixture, as they need no player.
 */
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/player/camera/camera_preview_point_z.h"
#include "game/player/camera/camera_view_group_z.h"
#include "game/player/camera/camera_view_point_z.h"
#include "game/player/camera/follow_camera_object_z.h"
#include "game/player/camera/view_point_hold.h"
#include "game/player/player_z.h"
#include "tests/game/player/camera/camera_rig_fixture.h"

namespace camera_test {
namespace {

// A rig, the pivot, and a player object that is left dormant: the cut-scenes only switch its
// control flag and hand the camera back through its rotator.
class ViewPointTest : public RigTest {
 protected:
  void SetUp() override {
    Managers();
    Rig(2, 0.5f);
    Pivot();
    engine::GameObject* go = engine::GameObject::Create("Player");
    // Deactivated before the component is added, so the player's own start-up does not run. The
    // fields the cut-scenes use are filled in by hand below.
    go->SetActive(false);
    player = go->AddComponent<PlayerZ>();
    player->rotator = rotator;
    // Starts in control, so that a cut-scene taking control away can be seen.
    player->IsActivated = true;
    gameplay->player = player;
    Frames(1);
  }

  CameraViewPointZ* Point(const std::string& name, float viewTime, bool smooth,
                          engine::Vector3 position) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* p = go->AddComponent<CameraViewPointZ>();
    p->viewTime = viewTime;
    p->smooth = smooth;
    // Differs from the 5 of the stored third-person view, so a follow distance of 3 can only come
    // from the point.
    p->viewDistance = 3;
    // `name` is captured by value because the handler runs after this function has returned and
    // the reference parameter may be gone.
    p->Listen(p->OnView, [this, name] {
      views.push_back(name);
      activeAtView.push_back(player->IsActivated);
    });
    return p;
  }

  PlayerZ* player = nullptr;
  std::vector<std::string> views;
  std::vector<bool> activeAtView;
};

TEST_F(ViewPointTest, GroupShowsPointsOneAfterAnotherThenGivesControlBack) {
  CameraViewPointZ* first = Point("first", 1, true, {10, 0, 0});
  CameraViewPointZ* second = Point("second", 0.5f, false, {-10, 0, 0});
  auto* group = engine::GameObject::Create("Group")->AddComponent<CameraViewGroupZ>();
  group->viewPoints = {first, second};
  // Control and camera are taken inside this call, before any frame. From here the first point is
  // reached at about 0.5 s (the blend) and holds until 1.5 s; the second cuts in then and holds
  // until 2.0 s. The checks fall at 0.4, 0.6, 1.4, 1.6 and 2.2 s, on either side of these moments.
  group->View();
  EXPECT_FALSE(player->IsActivated);
  EXPECT_TRUE(rig->IsFollowing(&first->transform()));
  EXPECT_FLOAT_EQ(cam(0)->followDistance, 3);

  Run(0.4);  // still blending to the first point
  EXPECT_TRUE(views.empty());
  Run(0.2);
  ASSERT_EQ(views.size(), 1u);  // reached after the blend time
  EXPECT_TRUE(rig->IsFollowing(&first->transform()));
  Run(0.8);  // the first point holds for its view time
  EXPECT_EQ(views.size(), 1u);
  EXPECT_FALSE(player->IsActivated);
  Run(0.2);
  ASSERT_EQ(views.size(), 2u);  // the second point cuts: reached at once
  EXPECT_TRUE(rig->IsFollowing(&second->transform()));
  EXPECT_FALSE(player->IsActivated);
  Run(0.6);
  EXPECT_TRUE(player->IsActivated);
  EXPECT_TRUE(rig->IsFollowing(cft));  // refocused on the character
  // The flags were recorded inside the view events, so control was still off when each point's
  // handlers ran.
  EXPECT_EQ(activeAtView, (std::vector<bool>{false, false}));
}

TEST_F(ViewPointTest, ZeroViewTimeEndsRightAfterTheView) {
  CameraViewPointZ* point = Point("quick", 0, false, {5, 0, 0});
  auto* group = engine::GameObject::Create("Group")->AddComponent<CameraViewGroupZ>();
  group->viewPoints = {point};
  // With a cut and no view time there is nothing to wait for, so the whole sequence, including the
  // return of control, finishes inside this call.
  group->View();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_TRUE(player->IsActivated);
  EXPECT_TRUE(rig->IsFollowing(cft));
}

TEST_F(ViewPointTest, StartViewStaysUntilEndView) {
  CameraViewPointZ* point = Point("stay", 0.1f, true, {5, 0, 0});
  point->StartTask(point->IEStartView());
  // Far longer than the blend and the 0.1 s view time together: a point started on its own does
  // not give the camera back when its time is up.
  Run(3);
  EXPECT_EQ(views.size(), 1u);
  EXPECT_TRUE(rig->IsFollowing(&point->transform()));
  // Cleared by hand, so that the check below shows EndView switching it on again.
  player->IsActivated = false;
  point->EndView();
  EXPECT_TRUE(player->IsActivated);
  EXPECT_TRUE(rig->IsFollowing(cft));
}

TEST_F(ViewPointTest, PreviewPointTakesTheCurrentCameraWithoutSwitching) {
  engine::GameObject::Create("Preview")->AddComponent<CameraPreviewPointZ>();
  // The preview point needs no call: it claims the camera and logs its name in its first frame.
  Frames(1);
  EXPECT_TRUE(engine::Log::Get().Contains("Preview"));
  EXPECT_EQ(rig->currentCameraIndex, 0);
  EXPECT_TRUE(rig->IsFollowing(&engine::GameObject::Find("Preview")->transform()));
}

TEST_F(RigTest, HoldTracksHorizontallyAtItsOwnHeight) {
  engine::GameObject* ship = engine::GameObject::Create("Ship");
  ship->transform().SetPosition({10, 0, 4});
  engine::GameObject* go = engine::GameObject::Create("Hold");
  go->transform().SetPosition({0, 6, 0});
  auto* hold = go->AddComponent<ViewPointHold>();
  hold->needFollow = &ship->transform();
  hold->followSpeed = 10;  // 0.2 of the way each frame at the 0.02 s physics step
  // Neither managers nor rig are built, as the hold works from its two transforms alone. The first
  // step covers 0.2 of 10 in x and 0.2 of 4 in z, while y stays at 6 although the ship is at 0.
  Frames(1);
  EXPECT_NEAR(go->transform().position().x, 2, 1e-4f);
  EXPECT_NEAR(go->transform().position().z, 0.8f, 1e-4f);
  Frames(100);
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(go->transform().position(), engine::Vector3(10, 6, 4), 1e-3f)));
}

TEST_F(RigTest, FollowCameraObjectTurnsWithTheMainCamera) {
  Managers();
  Rig();
  auto* tag = engine::GameObject::Create("NameTag")->AddComponent<FollowCameraObjectZ>();
  engine::GameObject* target = engine::GameObject::Create("Target");
  // A turned target keeps the comparison from being met by a tag that simply stays unrotated.
  target->transform().SetEulerAngles({20, 70, 0});
  rig->SetCameraFollow(&target->transform(), false);
  Frames(2);
  // The brain sits on the main camera's object, so its transform is the camera's. The product is
  // the turn between the two rotations, and its angle is 0 when they agree.
  EXPECT_LT(glm::angle(glm::inverse(tag->transform().rotation()) * brain->transform().rotation()),
            1e-3f);
}

}  // namespace
}  // namespace camera_test
