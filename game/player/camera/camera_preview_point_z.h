#pragma once
// Level-design aid: on its first frame the current camera looks at this object, without a blend.
#include "engine/content/reflector.h"
#include "engine/core/component.h"

class CameraPreviewPointZ : public engine::Component {
 public:
  static void Reflect(engine::Reflector<CameraPreviewPointZ>&) {}
  void Start() override;
};
