#pragma once
// A camera position the brain can blend to. Each frame it frames its follow target from
// `followDistance` behind, aims at its look-at target, then lets the optional stages on the same
// object adjust the shot: CameraCollider pulls it in front of obstacles, CameraNoise shakes it.
//
// The brain shows the enabled camera with the highest priority (the most recently enabled one
// among equals); enabling and disabling cameras is how shots are switched.
#include <cstdint>
#include <vector>

#include "engine/camera/camera_state.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/render_scene.h"

namespace engine {

class CameraCollider;
class CameraNoise;

class VirtualCamera : public Component {
 public:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  float followDistance = 5;
  float fieldOfView = 60;  // vertical, degrees

  void OnEnable() override;
  void OnDisable() override;

  // Advances the stages by `dt` and returns the shot for this frame. Without a follow target
  // the camera stays where its own object is.
  CameraState UpdateState(float dt);
  const CameraState& state() const { return state_; }

  CameraNoise* noise() const;
  CameraCollider* collider() const;

  // The live camera of `scene` the brain should show; null when none is enabled.
  static VirtualCamera* Highest(RenderScene& scene);
  // The current engine's.
  static VirtualCamera* Highest() { return Highest(RenderScene::Get()); }

  static void Reflect(Reflector<VirtualCamera>& r);

 private:
  RenderSlot renderSlot_;  // its stamp ranks cameras of equal priority
  CameraState state_;
};

}  // namespace engine
