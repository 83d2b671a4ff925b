#pragma once
// Keeps to another object's position every frame (not its rotation).
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Transform;
}

class FollowTransformObjectZ : public engine::Component {
 public:
  engine::Ref<engine::Transform> followTransform;

  void Update() override;

  static void Reflect(engine::Reflector<FollowTransformObjectZ>& r) {
    r.Field("followTransform", &FollowTransformObjectZ::followTransform);
  }
};
