#pragma once
// The game's side of the camera rig: cycles through its virtual cameras (so the brain blends on
// every switch), points them at a target, sets their distance, field of view and collision
// avoidance, and shakes the current one.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "kit/singleton.h"

namespace engine {
class CameraBrain;
class CameraCollider;
class CameraNoise;
class Transform;
class VirtualCamera;
}  // namespace engine

class VirtualCameraControllerZ : public KeltoExtension::Singleton<VirtualCameraControllerZ> {
 public:
  std::vector<engine::Ref<engine::VirtualCamera>> cameras;
  float minFOV = 50;
  float maxFOV = 80;
  float bigShakeMagnitude = 3;
  float smallShakeMagnitude = 1;
  float smallShakeDuration = 0.2f;
  engine::Ref<engine::CameraNoise> _channelPerlin;
  engine::Ref<engine::CameraBrain> mainCamera;
  engine::Ref<engine::VirtualCamera> currentCamera;
  int currentCameraIndex = 0;
  std::vector<engine::Ref<engine::CameraCollider>> colliders;

  static void Reflect(engine::Reflector<VirtualCameraControllerZ>& r);

  void Start() override;
  void OnDestroy() override;

  void SetCameraFollow(engine::Transform* target, bool switchCam);
  bool IsFollowing(const engine::Transform* target) const;
  void ToggleCollider(bool value);
  void SetFollowDistance(float distance);
  void ResetBaseViewDistance();
  float TimeChangeCamera() const;
  void CameraBigShake(float duration);
  void CameraSmallShake();

  // Field of view for a setting of 0..1.
  float FOVFor(float percent) const { return minFOV + percent * (maxFOV - minFOV); }
  void ApplyFOV(float percent);

 protected:
  void SetUp() override;

 private:
  void SwitchCamera();
  void Shake(float magnitude, float duration);
  engine::Task DecayShake(float duration);

  engine::TaskHandle shakeTask_;
  engine::Tween shakeTween_;
};
