#include "engine/camera/camera_brain.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {

void CameraBrain::LateUpdate() {
  Step(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void CameraBrain::Step(float dt) {
  VirtualCamera* best = VirtualCamera::Highest(RenderScene::Of(*this));
  if (!best) return;  // nothing live: the camera stays where it was
  if (active_.Get() != best) {
    // Blend from what is on screen now, so a switch in the middle of a blend does not jump.
    const bool first = !hasOutput_;
    active_ = best;
    blending_ = !first && defaultBlendTime > 0;
    from_ = output_;
    blendElapsed_ = 0;
    blendDuration_ = defaultBlendTime;
  }
  const CameraState target = best->UpdateState(dt);
  if (blending_) {
    blendElapsed_ += dt;
    // A blend of whole frames ends on its last frame despite float sums falling just short.
    if (blendElapsed_ >= blendDuration_ - 1e-5f) {
      blending_ = false;
      output_ = target;
    } else {
      output_ =
          CameraState::Lerp(from_, target, EaseValue(blendEase, blendElapsed_ / blendDuration_));
    }
  } else {
    output_ = target;
  }
  hasOutput_ = true;
  Apply();
}

float CameraBrain::blendProgress() const {
  return blending_ && blendDuration_ > 0 ? blendElapsed_ / blendDuration_ : 1.0f;
}

void CameraBrain::Apply() {
  transform().SetPositionAndRotation(output_.position, output_.rotation);
  if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = output_.fieldOfView;
}

void CameraBrain::Reflect(Reflector<CameraBrain>& r) {
  r.Field("defaultBlendTime", &CameraBrain::defaultBlendTime)
      .Field("blendEase", &CameraBrain::blendEase)
      .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

}  // namespace engine
