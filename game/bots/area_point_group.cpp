/*
 * Picks random next groups and points for a bot's route, and filters the suicide points that lie
 * far enough ahead of a target.
 */
#include "game/bots/area_point_group.h"

#include <glm/geometric.hpp>

#include "engine/core/random.h"

namespace NPBot {

AreaPointGroup* AreaPointGroup::GetRandomNextGroup() const {
  // A group with no successors ends the route, and the caller gets null.
  if (NextGroups.empty()) return nullptr;
  return NextGroups[engine::Random::Shared().Range(0, static_cast<int>(NextGroups.size()))].Get();
}

engine::Transform* AreaPointGroup::GetRandomPoint() const {
  if (Points.empty()) return nullptr;
  return Points[engine::Random::Shared().Range(0, static_cast<int>(Points.size()))].Get();
}

void AreaPointGroup::GetValidSuicidePoints(const engine::Vector3& target,
                                           const engine::Vector3& direction,
                                           float minFrontDistance,
                                           std::vector<BotSuicidePoint*>& out) const {
  out.clear();
  // Points whose object is gone are skipped.
  for (const engine::Ref<BotSuicidePoint>& ref : SuicidePoints)
    if (BotSuicidePoint* p = ref.Get())
      if (IsFrontOf(p->transform().position(), target, direction, minFrontDistance))
        out.push_back(p);
}

bool AreaPointGroup::IsFrontOf(const engine::Vector3& position, const engine::Vector3& target,
                               const engine::Vector3& direction, float minFrontDistance) {
  // Moves the reference point forward by the minimum, so the sign of the dot product decides. With
  // the target at 0, a unit direction along z and a minimum of 5, z = 7 leaves 2 and passes, z = 4
  // leaves -1 and fails.
  const engine::Vector3 v = position - target - direction * minFrontDistance;
  const float length = glm::length(v);
  // Exactly at the limit there is no direction to normalize, so it counts as not in front.
  if (length < 0.00001f) return false;
  return glm::dot(direction, v / length) > 0;
}

}  // namespace NPBot
