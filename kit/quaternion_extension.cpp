#include "kit/quaternion_extension.h"

namespace KeltoExtension::QuaternionExtension {

engine::Quaternion Lerp(const engine::Quaternion& from, const engine::Quaternion& to, float t) {
  t = engine::math::Clamp01(t);
  // q and -q are the same rotation; blending toward the nearer one avoids the long way round.
  const engine::Quaternion target = glm::dot(from, to) < 0 ? -to : to;
  const engine::Quaternion q = from * (1 - t) + target * t;
  const float len = glm::length(q);
  return len > 0 ? q / len : from;
}

}  // namespace KeltoExtension::QuaternionExtension
