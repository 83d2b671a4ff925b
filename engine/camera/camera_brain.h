#pragma once
// Sits on the main camera and shows the rig's best virtual camera: when that camera changes it
// blends position, rotation and field of view from the current view to the new camera over
// `defaultBlendTime`, eased; otherwise it follows the camera exactly. Works in LateUpdate, after
// the targets moved in Update.
#include "engine/camera/camera_state.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
 public:
  float defaultBlendTime = 1;
  Ease blendEase = Ease::InOutSine;
  bool ignoreTimeScale = false;  // real time instead of game time (keeps moving while paused)

  void LateUpdate() override;
  // One step of `dt` seconds; LateUpdate calls it with the configured clock.
  void Step(float dt);

  VirtualCamera* activeCamera() const { return active_.Get(); }
  bool isBlending() const { return blending_; }
  // 0..1 through the running blend; 1 when not blending.
  float blendProgress() const;
  const CameraState& output() const { return output_; }

  static void Reflect(Reflector<CameraBrain>& r);

 private:
  void Apply();

  Ref<VirtualCamera> active_;
  CameraState from_;
  CameraState output_;
  bool hasOutput_ = false;
  bool blending_ = false;
  float blendElapsed_ = 0;
  float blendDuration_ = 0;
};

}  // namespace engine
