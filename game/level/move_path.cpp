/*
 * Turns point references into plain positions and works out headings for the movers, keeping no
 * state between calls.
 */
#include "game/level/move_path.h"

#include "engine/core/transform.h"
#include "kit/transform_extension.h"

namespace move_path {

std::vector<engine::Vector3> Positions(const std::vector<engine::Ref<engine::Transform>>& points) {
  std::vector<engine::Vector3> out;
  out.reserve(points.size());
  for (const auto& p : points)
    if (const engine::Transform* t = p.Get()) out.push_back(t->position());
  return out;
}

engine::Quaternion YawTowards(const engine::Vector3& from, const engine::Vector3& to) {
  return KeltoExtension::TransformExtension::GetCharacterLookRotation(from, to);
}

void TurnTowards(engine::Transform& t, const engine::Quaternion& target, float speed, float dt) {
  // With speed 5 and a 0.02 s frame f is 0.1, a tenth of the blend; a long frame is capped at 1
  // and lands on the target instead of passing it.
  const float f = engine::math::Clamp01(speed * dt);
  engine::Quaternion from = t.rotation();
  // The short way round: quaternions q and -q are the same rotation.
  if (glm::dot(from, target) < 0) from = -from;
  t.SetRotation(glm::normalize(glm::lerp(from, target, f)));
}

}  // namespace move_path
