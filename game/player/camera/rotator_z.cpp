/*
 * Turns the camera pivot in two steps: input changes only targetAngle, and UpdateRotation then
 * eases the local rotation towards it. Separately, Update eases the local position of `cft`
 * towards cftTargetPos, which UpdateClimbState chooses. UpdateInput and UpdateRotation are not
 * called from Update, so the pivot turns only as their caller runs them.
 */
#include "game/player/camera/rotator_z.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/camera/virtual_camera_controller_z.h"

void RotatorZ::Reflect(engine::Reflector<RotatorZ>& r) {
  r.Field("baseRotateStrength", &RotatorZ::baseRotateStrength)
      .Field("rotateStrengthRange", &RotatorZ::rotateStrengthRange)
      .Field("rotateSpeed", &RotatorZ::rotateSpeed)
      .Field("cftUpdateSpeed", &RotatorZ::cftUpdateSpeed)
      .Field("minAngleX", &RotatorZ::minAngleX)
      .Field("maxAngleXTPS", &RotatorZ::maxAngleXTPS)
      .Field("maxAngleXFPS", &RotatorZ::maxAngleXFPS)
      .Field("cft", &RotatorZ::cft);
  r.Field("normalCftPos", &RotatorZ::normalCftPos)
      .Field("climbLadderCftPos", &RotatorZ::climbLadderCftPos)
      .Field("climbCftPos", &RotatorZ::climbCftPos)
      .Field("climbStep1CftPos", &RotatorZ::climbStep1CftPos)
      .Field("cftTargetPos", &RotatorZ::cftTargetPos);
}

void RotatorZ::Start() {
  Refocus(false);
  const DataManagerZ* data = DataManagerZ::Ins();
  // With the default fields a setting of 0.5 gives (0.25 - 0.15) + 0.5 * 2 * 0.15 = 0.25, the base
  // strength; 0 gives 0.1 and 1 gives 0.4.
  rotateStrength = StrengthFor(data ? data->SensitiveSeting() : 0.5f);
  Listen(DataManagerZ::OnChangeSensitive,
         [this](float percent) { rotateStrength = StrengthFor(percent); });
}

void RotatorZ::Update() {
  engine::Transform* target = cft.Get();
  if (!target) return;
  // Capped at 1 so a long frame lands on the target, not past it: at speed 8 a 0.2 s frame gives
  // 1.6, cut to 1.
  const float t = std::clamp(engine::Time::deltaTime() * cftUpdateSpeed, 0.0f, 1.0f);
  const engine::Vector3 p = target->localPosition();
  target->SetLocalPosition(p + (cftTargetPos - p) * t);
}

void RotatorZ::Refocus(bool smooth) {
  if (VirtualCameraControllerZ* rig = VirtualCameraControllerZ::Ins()) {
    rig->ResetBaseViewDistance();
    rig->SetCameraFollow(cft.Get(), smooth);
  }
  targetAngle = {kRefocusPitch, 0, 0};
  // The pivot snaps to zero while the target pitch is 18, so later UpdateRotation calls ease it
  // into that pitch.
  transform().SetLocalEulerAngles({0, 0, 0});
}

void RotatorZ::UpdateInput(engine::Vector2 input) {
  // Positive input.y lowers the pitch: at strength 0.25 an input of 40 takes it from 18 to 8.
  targetAngle.x = std::clamp(targetAngle.x - input.y * rotateStrength, minAngleX, MaxAngle());
  targetAngle.y += input.x * rotateStrength;
}

void RotatorZ::UpdateRotation() {
  const float t = std::clamp(rotateSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  const engine::Quaternion from = transform().localRotation();
  engine::Quaternion to = engine::math::Euler(targetAngle);
  // The short way round: q and -q are the same rotation.
  if (glm::dot(from, to) < 0) to = -to;
  transform().SetLocalRotation(glm::normalize(from + (to - from) * t));
}

void RotatorZ::ToggleView(bool isThirdPerson) {
  isTPS = isThirdPerson;
  static const ViewConfigs defaults;
  const GameplayManagerZ* gameplay = GameplayManagerZ::Ins();
  const ViewConfigs& view = gameplay ? gameplay->GetViewConfig(isTPS) : defaults;
  transform().SetLocalPosition(view.CFTLocalPosition);
  // A pitch allowed in the other view may be beyond this one's limit.
  targetAngle.x = std::clamp(targetAngle.x, minAngleX, MaxAngle());
}

void RotatorZ::SetTargetAngleX(float value) { targetAngle.x = value; }

// Sets the target along with the current pitch; otherwise the next UpdateRotation would pull the
// pivot back towards the old target.
void RotatorZ::SetAngleX(float value) {
  targetAngle.x = value;
  engine::Vector3 e = transform().localEulerAngles();
  e.x = value;
  transform().SetLocalEulerAngles(e);
}

void RotatorZ::UpdateClimbState(bool isClimbLadder, bool isClimbing, bool isClimbingStep1) {
  // Third person keeps the last cftTargetPos. Below, the first step wins over climbing, and
  // climbing over the ladder, when several flags are set.
  if (isTPS) return;
  if (isClimbingStep1)
    cftTargetPos = climbStep1CftPos;
  else if (isClimbing)
    cftTargetPos = climbCftPos;
  else if (isClimbLadder)
    cftTargetPos = climbLadderCftPos;
  else
    cftTargetPos = normalCftPos;
}
