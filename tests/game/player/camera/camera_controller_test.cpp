/*
 * Drives the camera rig through the data manager's settings and the rig's own calls, then reads
 * the outcome from the virtual cameras, their noise and collider stages, and the brain that blends
 * between them. The engine moves only when a test steps it, 0.02 s a frame, so the Run and Frames
 * calls decide how far a blend or a shake has got. The last test loads the rig and the pivot from
 * prefabs instead of building them in code.
 */
#include <cmath>

#include "engine/core/game_object.h"
#include "tests/game/player/camera/camera_rig_fixture.h"

namespace camera_test {
namespace {

// Rig's defaults give two cameras and a 0.5 s blend, which the loops up to 2 and the blend timing
// below rely on.
class ControllerTest : public RigTest {
 protected:
  void SetUp() override {
    Managers();
    Rig();
  }
};

TEST_F(ControllerTest, SetUpEnablesOnlyTheFirstCameraAndFindsItsParts) {
  EXPECT_TRUE(cam(0)->enabled());
  EXPECT_FALSE(cam(1)->enabled());
  EXPECT_EQ(rig->currentCamera.Get(), cam(0));
  EXPECT_EQ(rig->mainCamera.Get(), brain);
  EXPECT_EQ(rig->colliders.size(), 2u);
  EXPECT_FLOAT_EQ(rig->TimeChangeCamera(), 0.5f);
}

// The setting maps linearly onto the fixture's 40 to 80 range: 0.25 gives 40 + 0.25 * 40 = 50.
struct FovCase {
  float setting;
  float fov;
};
class FovTest : public ControllerTest, public ::testing::WithParamInterface<FovCase> {};

TEST_P(FovTest, StoredSettingAndItsChangesSetEveryCamerasFieldOfView) {
  engine::Prefs::SetFloat(StoredSettingsKeysZ::FOV_SETING, GetParam().setting);
  Frames(1);
  for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(cam(i)->fieldOfView, GetParam().fov);
  data->SetFOVSeting(1 - GetParam().setting);
  // Mirroring the setting mirrors the view: 0.25 becomes 0.75, and 50 becomes 120 - 50 = 70. No
  // frame runs in between, so the change has to reach the cameras at once.
  for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(cam(i)->fieldOfView, 120 - GetParam().fov);
}

INSTANTIATE_TEST_SUITE_P(Settings, FovTest,
                         ::testing::Values(FovCase{0, 40}, FovCase{0.25f, 50}, FovCase{1, 80}));

// A damaged save shows the default view, and a setting beyond the slider stops at its end.
TEST_F(ControllerTest, FieldOfViewStaysWithinTheSlidersRange) {
  // A stored value out of range falls back to 60, the middle, even when it is as close as -0.5 or
  // 1.5. The setter below clamps to the nearer end instead.
  for (float stored : {std::nanf(""), INFINITY, 1e30f, -0.5f, 1.5f}) {
    engine::Prefs::SetFloat(StoredSettingsKeysZ::FOV_SETING, stored);
    rig->Start();
    for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(cam(i)->fieldOfView, 60) << stored;
  }
  const struct { float set, fov; } sets[] = {{5, 80}, {-5, 40}, {std::nanf(""), 60}};
  for (const auto& c : sets) {
    data->SetFOVSeting(c.set);
    for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(cam(i)->fieldOfView, c.fov) << c.set;
    // The data manager must hold the limited setting too: 80 degrees reads back as (80 - 40) / 40
    // = 1.
    EXPECT_FLOAT_EQ(data->FOVSeting(), (c.fov - 40) / 40) << c.set;
  }
}

TEST_F(ControllerTest, SwitchingFollowCyclesCamerasAndTheBrainBlends) {
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  b->transform().SetPosition({30, 0, 0});
  // The false keeps the first camera current, so there is nothing to blend from.
  rig->SetCameraFollow(&a->transform(), false);
  Frames(1);
  EXPECT_TRUE(rig->IsFollowing(&a->transform()));
  EXPECT_FALSE(brain->isBlending());

  rig->SetCameraFollow(&b->transform(), true);
  EXPECT_EQ(rig->currentCameraIndex, 1);
  EXPECT_FALSE(cam(0)->enabled());
  EXPECT_TRUE(cam(1)->enabled());
  EXPECT_EQ(cam(1)->lookAt.Get(), &b->transform());
  EXPECT_TRUE(rig->IsFollowing(&b->transform()));
  EXPECT_FALSE(rig->IsFollowing(&a->transform()));
  Frames(1);
  EXPECT_TRUE(brain->isBlending());
  // 0.5 s is 25 frames, which with the frame above outlasts the blend.
  Run(0.5);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(brain->transform().position().x, 30, 1e-3f);

  rig->SetCameraFollow(&a->transform(), true);  // past the end, back to the first
  EXPECT_EQ(rig->currentCameraIndex, 0);
  EXPECT_EQ(rig->currentCamera.Get(), cam(0));
}

TEST_F(ControllerTest, DistanceAndCollisionReachEveryCamera) {
  rig->SetFollowDistance(7);
  rig->ToggleCollider(false);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(cam(i)->followDistance, 7);
    EXPECT_FALSE(cam(i)->collider()->enabled());
  }
  rig->ToggleCollider(true);
  for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(cam(i)->collider()->enabled());
}

// Forced views (death shows third person) keep the distance of the stored view.
TEST_F(ControllerTest, BaseViewDistanceFollowsTheStoredView) {
  for (bool tps : {true, false}) {
    data->SetIsTPS(tps);
    // 99 belongs to neither view, so the reset has to replace it.
    rig->SetFollowDistance(99);
    rig->ResetBaseViewDistance();
    EXPECT_FLOAT_EQ(cam(0)->followDistance, tps ? 5.0f : 0.0f) << "tps " << tps;
  }
}

TEST_F(ControllerTest, ShakeHoldsForItsDurationThenDecaysInOneSecond) {
  rig->CameraBigShake(0.5f);
  EXPECT_EQ(rig->_channelPerlin.Get(), cam(0)->noise());
  EXPECT_FLOAT_EQ(cam(0)->noise()->amplitudeGain, 3);
  Run(0.4);
  EXPECT_FLOAT_EQ(cam(0)->noise()->amplitudeGain, 3);
  // 1.0 s in total is 0.5 s into the decay, so 3 * 0.5 = 1.5. At 0.06 a frame the tolerance allows
  // about three frames of drift.
  Run(0.6);  // half-way down
  EXPECT_NEAR(cam(0)->noise()->amplitudeGain, 1.5f, 0.2f);
  Run(0.6);
  EXPECT_FLOAT_EQ(cam(0)->noise()->amplitudeGain, 0);
}

TEST_F(ControllerTest, SecondShakeReplacesTheAmplitudeAndItsDecay) {
  rig->CameraBigShake(0.1f);
  Run(0.5);  // the first decay is under way
  ASSERT_LT(cam(0)->noise()->amplitudeGain, 3);
  rig->CameraSmallShake();
  EXPECT_FLOAT_EQ(cam(0)->noise()->amplitudeGain, 1);
  Run(0.1);  // the old decay would have reached about 0.9 of the way by now
  EXPECT_FLOAT_EQ(cam(0)->noise()->amplitudeGain, 1);
  Run(1.3);
  EXPECT_FLOAT_EQ(cam(0)->noise()->amplitudeGain, 0);
}

class SingleCameraTest : public RigTest {
 protected:
  void SetUp() override {
    Managers();
    Rig(1);
  }
};

TEST_F(SingleCameraTest, SwitchOnOneCameraIsACut) {
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  b->transform().SetPosition({30, 0, 0});
  rig->SetCameraFollow(&a->transform(), false);
  Frames(1);
  rig->SetCameraFollow(&b->transform(), true);
  // With one camera the next index wraps back to 0, so the camera left and the camera taken are
  // the same, and it must end up enabled.
  EXPECT_TRUE(cam(0)->enabled());
  Frames(1);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(brain->transform().position().x, 30, 1e-4f);
}

// The prefabs as the scenes use them: the pivot hands its follow target to the rig.
TEST_F(RigTest, PrefabsLoadAndThePivotTakesTheCamera) {
  // Rig() is not called here, so rig stays null and cam() can't be used; the prefab's controller
  // is checked through loaded.
  Managers();
  auto& content = engine.Get<engine::Content>();
  auto* loaded = content.Instantiate<VirtualCameraControllerZ>("Prefabs/CameraRig");
  engine::GameObject* player = engine::GameObject::Create("Player");
  auto* pivot = content.Instantiate<RotatorZ>("Prefabs/CameraPivot", &player->transform());
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(pivot, nullptr);
  ASSERT_EQ(loaded->cameras.size(), 2u);
  EXPECT_EQ(loaded->colliders.size(), 2u);
  ASSERT_NE(loaded->mainCamera.Get(), nullptr);
  EXPECT_EQ(engine::Camera::main(), loaded->mainCamera->GetComponent<engine::Camera>());
  Frames(2);
  ASSERT_NE(pivot->CFT(), nullptr);
  EXPECT_TRUE(loaded->IsFollowing(pivot->CFT()));
  EXPECT_FLOAT_EQ(loaded->currentCamera->followDistance, 5);
}

}  // namespace
}  // namespace camera_test
