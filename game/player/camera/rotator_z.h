#pragma once
// The player's camera pivot: touch drags turn it (pitch within the view's limits, yaw free),
// the character refocuses it behind itself, and in first-person view the camera follow target
// `cft` slides to the offset the climbing state asks for.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

class RotatorZ : public engine::Component {
 public:
  static constexpr float kRefocusPitch = 18;

  float baseRotateStrength = 0.25f;
  float rotateStrengthRange = 0.15f;
  float rotateSpeed = 15;
  float cftUpdateSpeed = 8;
  float minAngleX = -88;
  float maxAngleXTPS = 88;
  float maxAngleXFPS = 60;
  engine::Ref<engine::Transform> cft;
  engine::Vector3 normalCftPos{0, 0, 0};
  engine::Vector3 climbLadderCftPos{0, 0, -0.3f};
  engine::Vector3 climbCftPos{0, 0.3f, -0.4f};
  engine::Vector3 climbStep1CftPos{0, -0.2f, -0.4f};
  engine::Vector3 targetAngle{kRefocusPitch, 0, 0};
  engine::Vector3 cftTargetPos{0, 0, 0};
  float rotateStrength = 0.25f;
  bool isTPS = true;

  static void Reflect(engine::Reflector<RotatorZ>& r);

  void Start() override;
  void Update() override;

  float MaxAngle() const { return isTPS ? maxAngleXTPS : maxAngleXFPS; }
  engine::Transform* CFT() const { return cft.Get(); }

  void Refocus(bool smooth);
  void UpdateInput(engine::Vector2 input);
  void UpdateRotation();
  void ToggleView(bool isThirdPerson);
  void SetTargetAngleX(float value);
  void SetAngleX(float value);
  void UpdateClimbState(bool isClimbLadder, bool isClimbing, bool isClimbingStep1);

  // Drag sensitivity for a setting of 0..1.
  float StrengthFor(float percent) const {
    return (baseRotateStrength - rotateStrengthRange) + percent * 2 * rotateStrengthRange;
  }
};
