#pragma once
// Where a camera is, where it looks and how wide: what a virtual camera produces and the brain
// blends and applies.
#include "engine/core/math.h"

namespace engine {

struct CameraState {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  float fieldOfView = 60;

  // Position and field of view linearly, rotation the short way round.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
