#pragma once
// Keeps the virtual camera on the same object in front of obstacles: a sphere cast from the
// follow target towards the framed position stops the camera short of the first hit on
// `layerMask`. The target's own colliders never count, whatever the mask: those of the
// character controller or body it moves with, and of everything under that. Disable the
// component to let the camera pass through walls.
#include "engine/camera/camera_state.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace engine {

class Transform;

class CameraCollider : public Component {
 public:
  int layerMask = static_cast<int>(Layers::kEverything);
  float radius = 0.2f;
  float minimumDistance = 0.1f;  // never closer to the target than this

  // Moves `state` along the line from `target` to it when something is in the way.
  void Resolve(const Transform& target, CameraState& state) const;
  bool lastHit() const { return lastHit_; }

  static void Reflect(Reflector<CameraCollider>& r);

 private:
  mutable bool lastHit_ = false;
};

}  // namespace engine
