#pragma once
// A local placement kept as data: where an item lies, sits in a hand or a backpack, or where a
// toggled object goes.
#include "engine/content/reflector.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

struct TransformConfigs {
  engine::Vector3 Position{0, 0, 0};  // local position
  engine::Vector3 Angle{0, 0, 0};     // local Euler angles, degrees
  engine::Vector3 Scale{1, 1, 1};     // local scale

  // Local position, then local Euler angles, then local scale.
  void Apply(engine::Transform& t) const;
  void CopyValue(const engine::Transform& t);

  static void Reflect(engine::Reflector<TransformConfigs>& r) {
    r.Field("Position", &TransformConfigs::Position)
        .Field("Angle", &TransformConfigs::Angle)
        .Field("Scale", &TransformConfigs::Scale);
  }
};
