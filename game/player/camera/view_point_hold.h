#pragma once
// Keeps a view point over a moving object: tracks it horizontally, at its own fixed height.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Transform;
}

class ViewPointHold : public engine::Component {
 public:
  engine::Ref<engine::Transform> needFollow;
  float followSpeed = 15;

  static void Reflect(engine::Reflector<ViewPointHold>& r);
  void Update() override;
};
