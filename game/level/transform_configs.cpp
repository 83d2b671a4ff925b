/*
 * Copies local position, Euler angles and scale between a stored placement and a live transform,
 * in either direction.
 */
#include "game/level/transform_configs.h"

#include "engine/core/transform.h"

void TransformConfigs::Apply(engine::Transform& t) const {
  t.SetLocalPosition(Position);
  t.SetLocalEulerAngles(Angle);
  t.SetLocalScale(Scale);
}

void TransformConfigs::CopyValue(const engine::Transform& t) {
  Position = t.localPosition();
  Angle = t.localEulerAngles();
  Scale = t.localScale();
}
