#pragma once
// How the autopilot gets past a boss. Only the boss's own weapon hurts it, and that fires by
// itself while the player holds it inside the boss's area; a shield keeps the boss from
// chasing while it lasts. So: fetch the weapon, then the shield, start the fight at the boss's
// trigger, and keep inside its area as far from it as the area allows until it falls.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

class BossZ;
class GetBoosterPointZ;
class ItemCreatorZ;
class PlayerZ;
namespace engine {
class World;
}

namespace autopilot {

class RoutePlanner;

class BossFight {
 public:
  // The room's bosses, their weapons and the shields on offer; the planner says what can be
  // walked to, and a boss between the feet and `goal` is in the way.
  void Collect(engine::World& world, const RoutePlanner& planner, const engine::Vector3& goal);
  // Where to go before a standing boss in the way: its weapon, if the player has none, then a
  // shield on offer, if the player has none on.
  bool Errand(const PlayerZ& player, const engine::Vector3& feet, engine::Vector3& at) const;
  // Whether an offer (a booster's ID) is the shield for a boss in the way: taken, not declined.
  bool Wants(const std::string& offer, const engine::Vector3& feet) const;
  // While a boss the player is armed for stands within reach of the feet: where to stand now.
  bool Stand(const PlayerZ& player, const engine::Vector3& feet, engine::Vector3& at);

 private:
  const BossZ* Standing(const engine::Vector3& feet) const;

  const RoutePlanner* planner_ = nullptr;
  engine::Vector3 goal_{0};
  std::vector<engine::Ref<BossZ>> bosses_;
  std::vector<engine::Ref<ItemCreatorZ>> weapons_;
  std::vector<engine::Ref<GetBoosterPointZ>> shields_;
  engine::Vector3 spot_{0};  // where it stands in the fight
  bool spotSet_ = false;
};

}  // namespace autopilot
