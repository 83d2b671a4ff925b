#pragma once
// Fits the camera on its object to the screen once, at creation: its orthographic size and field
// of view are scaled by how the screen's shape differs from the kit's 1920 x 1080.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "kit/camera_extension.h"

namespace KeltoExtension {

class AutoSizeCamera : public engine::Component {
 public:
  AutoSizeMatchType matchType = AutoSizeMatchType::Width;

  void Awake() override;

  static void Reflect(engine::Reflector<AutoSizeCamera>& r) {
    r.Field("matchType", &AutoSizeCamera::matchType);
  }
};

}  // namespace KeltoExtension
