/*
 * Checks how a camera pivot turns drags into target pitch and yaw, eases its rotation and follow
 * target towards their goals, and hands the camera over on a refocus or a change of view. The
 * tests set the pivot's public fields, call its methods directly and read the result from its
 * angles and from the rig. DragTest and ClimbTest run the same set-up once per table row. Expected
 * numbers come from the view configurations stored by the fixture and from its 0.02 s frame.
 */
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "tests/game/player/camera/camera_rig_fixture.h"

namespace camera_test {
namespace {

class RotatorTest : public RigTest {
 protected:
  // Managers, rig and pivot all exist before the single frame runs, since the refocus in that
  // frame uses them. Every test therefore starts at pitch 18 and yaw 0, with camera 0 following
  // `cft`.
  void SetUp() override {
    Managers();
    Rig();
    Pivot();
    Frames(1);  // the rotator's first frame refocuses
  }
  // Degrees between two rotations: inverse(a) * b is the turn that leads from a to b. Normalizing
  // removes rounding drift, as the angle is only meaningful for a unit quaternion.
  float Angle(const engine::Quaternion& a, const engine::Quaternion& b) const {
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
  }
};

TEST_F(RotatorTest, FirstFrameRefocusesTheCameraOnTheFollowTarget) {
  EXPECT_TRUE(rig->IsFollowing(cft));
  EXPECT_EQ(rig->currentCameraIndex, 0);  // no switch: a cut
  EXPECT_FLOAT_EQ(rotator->targetAngle.x, 18);
  EXPECT_FLOAT_EQ(rotator->targetAngle.y, 0);
}

struct DragCase {
  bool tps;
  engine::Vector2 drag;
  float pitch;  // expected target pitch
};
class DragTest : public RotatorTest, public ::testing::WithParamInterface<DragCase> {};

// Dragging down (negative y) raises the pitch towards the view's limit; up lowers it to -88.
TEST_P(DragTest, PitchStopsAtTheViewsLimits) {
  const DragCase c = GetParam();
  // The view is chosen before the drag because the upper pitch limit depends on it.
  rotator->ToggleView(c.tps);
  rotator->rotateStrength = 0.5f;
  rotator->UpdateInput(c.drag);
  EXPECT_FLOAT_EQ(rotator->targetAngle.x, c.pitch);
}

// Each drag starts from pitch 18 and subtracts y x 0.5. So -20 gives 18 + 10 = 28 and 10 gives 18
// - 5 = 13. A drag of -1000 would reach 518 and stops at 88 in third person or 60 in first, while
// 1000 would reach -482 and stops at -88 in both.
INSTANTIATE_TEST_SUITE_P(
    Views, DragTest,
    ::testing::Values(DragCase{true, {0, -1000}, 88}, DragCase{false, {0, -1000}, 60},
                      DragCase{true, {0, 1000}, -88}, DragCase{false, {0, 1000}, -88},
                      DragCase{true, {0, -20}, 28}, DragCase{false, {0, 10}, 13}));

TEST_F(RotatorTest, YawHasNoLimit) {
  rotator->rotateStrength = 0.5f;
  // Ten drags of 200 x 0.5 = 100 degrees add up to 1000, so the target yaw is neither clamped nor
  // wrapped at 360.
  for (int i = 0; i < 10; ++i) rotator->UpdateInput({200, 0});
  EXPECT_FLOAT_EQ(rotator->targetAngle.y, 1000);
}

TEST_F(RotatorTest, SensitivitySpansBaseMinusToBasePlusRange) {
  rotator->baseRotateStrength = 0.3f;
  rotator->rotateStrengthRange = 0.2f;
  // The setting runs from 0 to 1 and reaches the rotator within the call, without a frame: 0 gives
  // 0.3 - 0.2 and 1 gives 0.3 + 0.2.
  data->SetSensitiveSeting(0);
  EXPECT_FLOAT_EQ(rotator->rotateStrength, 0.1f);
  data->SetSensitiveSeting(1);
  EXPECT_FLOAT_EQ(rotator->rotateStrength, 0.5f);
  rotator->UpdateInput({10, 0});  // degrees per pixel
  EXPECT_FLOAT_EQ(rotator->targetAngle.y, 5);
}

TEST_F(RotatorTest, UpdateRotationTurnsThePivotTowardsTheTargetAngles) {
  rotator->rotateSpeed = 10;
  rotator->targetAngle = {30, 120, 0};
  const engine::Quaternion goal = engine::math::Euler({30, 120, 0});
  const float before = Angle(rotator->transform().localRotation(), goal);
  engine.Step(kFrame);
  rotator->UpdateRotation();
  const float after = Angle(rotator->transform().localRotation(), goal);
  EXPECT_LT(after, before);
  EXPECT_GT(after, before * 0.5f);  // one step of 0.2 of the way, not a snap
  // No frames are stepped here, so the calls reuse the last frame's time. Each leaves 0.8 of the
  // remaining angle, and after 100 of them practically nothing is left.
  for (int i = 0; i < 100; ++i) rotator->UpdateRotation();
  EXPECT_LT(Angle(rotator->transform().localRotation(), goal), 0.1f);
}

TEST_F(RotatorTest, RefocusResetsAtOnceAndSmoothSwitchesCamera) {
  // Target angles, pivot rotation and follow distance are all moved off their defaults first, so
  // that the checks below show the refocus restoring them.
  rotator->targetAngle = {50, 200, 0};
  rotator->transform().SetLocalEulerAngles({50, 200, 0});
  rig->SetFollowDistance(1);
  rotator->Refocus(true);
  EXPECT_FLOAT_EQ(rotator->targetAngle.x, 18);
  EXPECT_FLOAT_EQ(rotator->targetAngle.y, 0);
  // The pivot itself snaps to no rotation while the target pitch is 18; the difference is left for
  // later rotation updates.
  EXPECT_LT(Angle(rotator->transform().localRotation(), engine::Quaternion(1, 0, 0, 0)), 1e-3f);
  EXPECT_EQ(rig->currentCameraIndex, 1);
  EXPECT_TRUE(rig->IsFollowing(cft));
  EXPECT_FLOAT_EQ(cam(1)->followDistance, 5);
  // The camera index changes inside the call, but the brain reports the blend only once a frame
  // has run.
  Frames(1);
  EXPECT_TRUE(brain->isBlending());
}

TEST_F(RotatorTest, ToggleViewPlacesThePivotAndTightensThePitch) {
  // 80 is allowed in third person, where the limit is 88, but not in first person, so the switch
  // itself has to pull the target back to 60.
  rotator->targetAngle.x = 80;
  rotator->ToggleView(false);
  EXPECT_FALSE(rotator->isTPS);
  EXPECT_FLOAT_EQ(rotator->MaxAngle(), 60);
  EXPECT_FLOAT_EQ(rotator->targetAngle.x, 60);
  EXPECT_EQ(rotator->transform().localPosition(), engine::Vector3(0, 1.7f, 0.2f));
  rotator->ToggleView(true);
  EXPECT_EQ(rotator->transform().localPosition(), engine::Vector3(0, 1.5f, 0));
}

TEST_F(RotatorTest, SetAngleXTurnsAtOnceSetTargetAngleXOnlyAims) {
  rotator->SetTargetAngleX(40);
  EXPECT_FLOAT_EQ(rotator->targetAngle.x, 40);
  EXPECT_NEAR(rotator->transform().localEulerAngles().x, 0, 1e-3f);
  rotator->SetAngleX(25);
  EXPECT_FLOAT_EQ(rotator->targetAngle.x, 25);
  EXPECT_NEAR(rotator->transform().localEulerAngles().x, 25, 1e-3f);
}

struct ClimbCase {
  bool ladder, climbing, step1;
  // A pointer to member, so that a row names the rotator field expected to be chosen. The field's
  // value is only assigned in the test body.
  engine::Vector3 RotatorZ::*offset;
};
class ClimbTest : public RotatorTest, public ::testing::WithParamInterface<ClimbCase> {};

TEST_P(ClimbTest, FirstPersonCameraTargetFollowsTheClimbState) {
  const ClimbCase c = GetParam();
  rotator->normalCftPos = {0, 0, 0.1f};
  rotator->climbLadderCftPos = {0, 0, -0.3f};
  rotator->climbCftPos = {0, 0.3f, -0.4f};
  rotator->climbStep1CftPos = {0, -0.2f, -0.5f};
  // A value that none of the four offsets has, so an unwanted write in third person would show.
  rotator->cftTargetPos = {9, 9, 9};
  rotator->ToggleView(true);
  rotator->UpdateClimbState(c.ladder, c.climbing, c.step1);
  EXPECT_EQ(rotator->cftTargetPos, engine::Vector3(9, 9, 9)) << "third person keeps its offset";
  rotator->ToggleView(false);
  rotator->UpdateClimbState(c.ladder, c.climbing, c.step1);
  EXPECT_EQ(rotator->cftTargetPos, rotator->*c.offset);
}

// The flags overlap, and the rows fix which one wins: climbing beats ladder when both are set, and
// step1 beats climbing.
INSTANTIATE_TEST_SUITE_P(
    States, ClimbTest,
    ::testing::Values(ClimbCase{false, false, false, &RotatorZ::normalCftPos},
                      ClimbCase{true, false, false, &RotatorZ::climbLadderCftPos},
                      ClimbCase{true, true, false, &RotatorZ::climbCftPos},
                      ClimbCase{false, true, true, &RotatorZ::climbStep1CftPos}));

TEST_F(RotatorTest, CameraTargetSlidesTowardsItsTargetOffset) {
  rotator->cftUpdateSpeed = 10;
  cft->SetLocalPosition({0, 0, 0});
  rotator->cftTargetPos = {0, 0, -1};
  // No rotator method is called here; running frames is enough to move the target.
  Frames(1);
  EXPECT_NEAR(cft->localPosition().z, -0.2f, 1e-4f);  // 0.02 s x 10 of the way
  Frames(100);
  EXPECT_NEAR(cft->localPosition().z, -1, 1e-4f);
}

}  // namespace
}  // namespace camera_test
