#pragma once
// What the autopilot keeps away from: the level's traps (colliders tagged "Trap" or
// "DeadGround", trapped chests) and the guards, read where they are each time they are asked
// about. A guard on its rounds is its whole beat (its guard points, widened): a box that stays
// put, so a way round it stays a way while the guard walks.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Collider;
class GameObject;
class World;
}  // namespace engine

class BombPlanZ;
class PoliceBotZ;

namespace autopilot {

class Hazards {
 public:
  // How far from a trap's box the feet keep, and from a guard.
  static constexpr float kMargin = 0.5f;
  static constexpr float kGuardRadius = 2.5f;
  // Round a beat: a patrolling guard catches no one, it only walks in the way.
  static constexpr float kBeatRadius = 1.5f;

  void Collect(engine::World& world);
  // Within the margin of a hazard at the height of `feet`.
  bool Near(const engine::Vector3& feet) const;
  // Where to head for on the way from `feet` to `aim`: `aim` itself, or the corner of the first
  // hazard in the way that goes round it the shortest (and stays on the mesh).
  engine::Vector3 Avoid(const engine::Vector3& feet, const engine::Vector3& aim) const;
  // A planted bomb whose fuse burns, the nearest: where it lies and how far its blast kills.
  bool Fuse(const engine::Vector3& feet, engine::Vector3& at, float& reach) const;
  size_t count() const { return traps_.size() + guards_.size(); }

 private:
  struct Box {
    engine::Vector2 min, max;
    float yMin, yMax;
    bool guard = false;  // only guards: they move, a trap does not
    bool chasing = false;  // a guard after the player, standing at `body`
    engine::Vector2 body{0};
  };
  void Boxes(const engine::Vector3& feet, float margin, std::vector<Box>& out) const;
  std::vector<engine::Ref<engine::Collider>> traps_;
  struct Guard {
    engine::Ref<engine::GameObject> body;
    engine::Ref<PoliceBotZ> police;  // null for a bomber: it has no beat
  };
  std::vector<Guard> guards_;
  std::vector<engine::Ref<BombPlanZ>> bombs_;
  mutable std::vector<Box> boxes_;  // kept between calls: no allocation per frame
};

}  // namespace autopilot
