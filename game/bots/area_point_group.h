#pragma once
// One step of a room's route: the points a rival may aim at, the groups that may follow, and the
// suicide points it may use on the way.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/bots/bot_suicide_point.h"

namespace NPBot {

class AreaPointGroup : public engine::Component {
 public:
  static constexpr const char* AreaPointTag = "AreaPoint";

  std::vector<engine::Ref<engine::Transform>> Points;
  std::vector<engine::Ref<AreaPointGroup>> NextGroups;
  std::vector<engine::Ref<BotSuicidePoint>> SuicidePoints;

  bool HasNext() const { return !NextGroups.empty(); }
  AreaPointGroup* GetRandomNextGroup() const;
  engine::Transform* GetRandomPoint() const;
  // Appends to `out` (cleared first) so a tick reuses one buffer.
  void GetValidSuicidePoints(const engine::Vector3& target, const engine::Vector3& direction,
                             float minFrontDistance, std::vector<BotSuicidePoint*>& out) const;
  // Whether `position` lies more than minFrontDistance ahead of `target` along `direction`.
  static bool IsFrontOf(const engine::Vector3& position, const engine::Vector3& target,
                        const engine::Vector3& direction, float minFrontDistance);

  static void Reflect(engine::Reflector<AreaPointGroup>& r) {
    r.Field("Points", &AreaPointGroup::Points)
        .Field("NextGroups", &AreaPointGroup::NextGroups)
        .Field("SuicidePoints", &AreaPointGroup::SuicidePoints);
  }
};

}  // namespace NPBot
