/*
 * Mixes two shots by a weight: positions 2 and 6 at t 0.25 give 3.
 */
#include "engine/camera/camera_state.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  CameraState s;
  s.position = a.position + (b.position - a.position) * t;
  s.rotation = glm::slerp(a.rotation, b.rotation, t);
  s.fieldOfView = math::Lerp(a.fieldOfView, b.fieldOfView, t);
  return s;
}

}  // namespace engine
