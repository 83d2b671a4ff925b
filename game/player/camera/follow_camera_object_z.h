#pragma once
// Turns its object with the main camera, so billboards such as name tags face the screen.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Camera;
}

class FollowCameraObjectZ : public engine::Component {
 public:
  engine::Ref<engine::Camera> _camera;

  static void Reflect(engine::Reflector<FollowCameraObjectZ>&) {}
  void Start() override;
  void LateUpdate() override;
};
