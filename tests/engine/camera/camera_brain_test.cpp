/*
 * Checks which virtual camera the brain shows and how it moves the real camera between two of
 * them. The fixture's target is shot by A and later by B; enabling or disabling these makes the
 * brain cut or blend at the next step. Steps are 0.02 s, so 25 frames are half of the one-second
 * blend. Tests step once before switching, because the first camera the brain finds is taken as a
 * cut, with nothing to blend from.
 */
#include "engine/core/time.h"
#include "tests/engine/camera/camera_fixture.h"

namespace engine::test {
namespace {

// Two shots of the same target: A from 4 behind at 50 degrees, B from 10 behind at 80.
class BrainTest : public CameraTest {
 public:
  // Members are initialised in this order, and `camera` below reads `brain`, so `brain` must stay
  // first.
  CameraBrain* brain = Brain(1.0f);
  VirtualCamera* a = Virtual("A", 4, 50);
  VirtualCamera* b = nullptr;
  Camera* camera = brain->GetComponent<Camera>();

  float CameraZ() const { return brain->transform().position().z; }
  // B is created before A is disabled, and no step runs in between, so the brain sees one change
  // from A to B.
  void SwitchToB() {
    b = Virtual("B", 10, 80);
    a->SetEnabled(false);
  }
};

TEST_F(BrainTest, FirstCameraIsACut) {
  Frames(1);
  EXPECT_EQ(brain->activeCamera(), a);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(CameraZ(), -4, 1e-4f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
}

TEST_F(BrainTest, BlendsPositionAndFieldOfViewOverDefaultTime) {
  Frames(1);
  SwitchToB();
  Frames(25);  // half of the 1 s blend
  EXPECT_TRUE(brain->isBlending());
  // Half way from -4 to -10 is -7, and from 50 to 80 degrees is 65.
  EXPECT_NEAR(CameraZ(), -7, 0.01f);
  EXPECT_NEAR(camera->fieldOfView, 65, 0.05f);
  Frames(25);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(CameraZ(), -10, 1e-4f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
}

TEST_F(BrainTest, EaseShapesTheBlend) {
  brain->blendEase = Ease::InOutSine;
  Frames(1);
  SwitchToB();
  Frames(10);  // 0.2 of the way in time; eased in, well short of 0.2 of the distance
  // Maps -4 to 0 and -10 to 1, the share of the distance covered.
  const float progress = (CameraZ() + 4) / -6;
  EXPECT_GT(progress, 0.0f);
  EXPECT_LT(progress, 0.2f);
}

TEST_F(BrainTest, SwitchInsideABlendStartsFromWhatIsOnScreen) {
  Frames(1);
  SwitchToB();
  Frames(25);
  const Vector3 before = brain->transform().position();
  // The new blend must start near -7. Returning 3 units in 50 frames is about 0.06 a frame, inside
  // the 0.15 allowed, while starting from B's own place would jump 3 units.
  a->SetEnabled(true);  // back to A halfway
  Frames(1);
  EXPECT_TRUE(Near(brain->transform().position(), before, 0.15f));  // one frame's worth, no jump
  Frames(50);
  EXPECT_NEAR(CameraZ(), -4, 1e-4f);
}

TEST_F(BrainTest, ReEnablingTheSameCameraCutsToItsNewTarget) {
  Frames(1);
  GameObject* other = GameObject::Create("Other");
  other->transform().SetPosition({20, 0, 0});
  // Off and on again with no step between: the brain finds the same camera active, and must show
  // the new target at once instead of gliding 20 units.
  a->SetEnabled(false);
  a->follow = &other->transform();
  a->lookAt = &other->transform();
  a->SetEnabled(true);
  Frames(1);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_TRUE(Near(brain->transform().position(), {20, 0, -4}, 1e-4f));
}

TEST_F(BrainTest, ZeroBlendTimeCuts) {
  brain->defaultBlendTime = 0;
  Frames(1);
  SwitchToB();
  Frames(1);
  EXPECT_NEAR(CameraZ(), -10, 1e-4f);
}

struct ClockCase {
  bool ignoreTimeScale;
  bool moves;
};

class BrainClockTest : public BrainTest, public ::testing::WithParamInterface<ClockCase> {};

// While paused, only a brain on real time keeps blending.
TEST_P(BrainClockTest, BlendRunsOnTheConfiguredClock) {
  brain->ignoreTimeScale = GetParam().ignoreTimeScale;
  Frames(1);
  SwitchToB();
  // Stopped before the first step after the switch, so the whole half second passes with scaled
  // time at a standstill. An unscaled brain reaches -7; a scaled one has not left A at -4.
  Time::SetTimeScale(0);
  Frames(25);
  Time::SetTimeScale(1);
  if (GetParam().moves)
    EXPECT_NEAR(CameraZ(), -7, 0.01f);
  else
    EXPECT_NEAR(CameraZ(), -4, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, BrainClockTest,
                         ::testing::Values(ClockCase{false, false}, ClockCase{true, true}));

TEST_F(BrainTest, FollowsAMovingTargetAfterItMovedThisFrame) {
  struct Mover : Component {
    void Update() override { transform().Translate({1, 0, 0}, Space::World); }
  };
  // The target moves one unit in each Update. A brain that read its position before that would
  // trail by a full unit, far beyond the tolerance.
  target->AddComponent<Mover>();
  Frames(3);
  EXPECT_NEAR(brain->transform().position().x, target->transform().position().x, 1e-4f);
}

}  // namespace
}  // namespace engine::test
