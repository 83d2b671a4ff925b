/*
 * Turns the bosses, weapon creators and shield points found in the scene into one place to walk to
 * at a time. Collect fills the lists and must run first, since the queries work from its planner,
 * goal and references. Errand and Wants only read that state, while Stand also remembers the
 * chosen spot between calls. Each query starts from the boss that Standing finds near the straight
 * line from the feet to the goal, so the answers change as the player advances.
 */
#include "game/autopilot/boss_fight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/bounds.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "game/autopilot/route_planner.h"
#include "game/boosters/get_point_z.h"
#include "game/enemies/boss_z.h"
#include "game/flow/booster_z.h"
#include "game/items/item_creator_z.h"
#include "game/items/item_data_z.h"
#include "game/items/storage_manager_z.h"
#include "game/player/player_z.h"

namespace autopilot {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kOnTheWay = 10;     // a boss this close to the way there stands in it
constexpr float kReach = 8;         // the fight is on within this of the boss's area
constexpr float kInset = 1.5f;      // stand this far inside the area's edge
constexpr float kTooClose = 6;      // move on once the boss comes this near the spot
constexpr float kLeaveRoom = 3.5f;  // the way to a new spot keeps this far from the boss

// The projection is clamped to the ends: for a segment from x = 0 to 10 and a point at x = 13, y =
// 4, t falls from 1.3 to 1 and the distance is 5. A segment of almost no length counts as the
// point a, which avoids a division by zero.
float ToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 1e-6f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

// A boss without a required item counts as armed for, so a false result guarantees that
// requireItem is set; Errand dereferences it on that ground.
bool Armed(const PlayerZ& player, const BossZ& boss) {
  const StorageManagerZ* storage = player.Storage();
  return !boss.requireItem || (storage && storage->HasItem(boss.requireItem));
}

const engine::Collider* AreaOf(const BossZ& boss) {
  const PlayerTriggerAreaZ* area = boss.playerTriggerArea.Get();
  return area ? area->GetComponent<engine::Collider>() : nullptr;
}

}  // namespace

void BossFight::Collect(engine::World& world, const RoutePlanner& planner, const Vector3& goal) {
  // Only the address is kept, so the planner must outlive this object or be replaced by another
  // Collect.
  planner_ = &planner;
  goal_ = goal;
  spotSet_ = false;
  std::vector<BossZ*> bosses;
  world.FindObjectsOfType(bosses);
  bosses_.assign(bosses.begin(), bosses.end());
  std::vector<ItemCreatorZ*> creators;
  world.FindObjectsOfType(creators);
  weapons_.clear();
  for (ItemCreatorZ* c : creators)
    if (c->itemData && std::any_of(bosses.begin(), bosses.end(), [&](const BossZ* b) {
          return b->requireItem && c->itemData->HasSameID(*b->requireItem);
        }))
      weapons_.emplace_back(c);
  std::vector<GetBoosterPointZ*> points;
  world.FindObjectsOfType(points);
  shields_.clear();
  for (GetBoosterPointZ* p : points)
    if (dynamic_cast<const ShieldBoosterZ*>(p->booster)) shields_.emplace_back(p);
}

// Returns the first match in list order, not the nearest. The line starts at the feet, so a boss
// left 10 m or more behind no longer counts.
const BossZ* BossFight::Standing(const Vector3& feet) const {
  for (const auto& ref : bosses_) {
    const BossZ* b = ref.Get();
    if (!b || !b->IsAlive || b->IsDefeated() || !b->gameObject().activeInHierarchy()) continue;
    if (ToSegment(b->transform().position(), feet, goal_) < kOnTheWay) return b;
  }
  return nullptr;
}

bool BossFight::Errand(const PlayerZ& player, const Vector3& feet, Vector3& at) const {
  const BossZ* boss = Standing(feet);
  if (!boss || !planner_) return false;
  float best = 1e9f;
  const auto consider = [&](const Vector3& p) {
    // Nearest is by straight distance, not by walking length, and a place on no part of the mesh
    // is passed over. The output is written only when a candidate is accepted.
    if (glm::length(p - feet) < best && planner_->PartOf(p) >= 0) {
      best = glm::length(p - feet);
      at = p;
    }
  };
  if (!Armed(player, *boss)) {
    for (const auto& ref : weapons_)
      if (const ItemCreatorZ* c = ref.Get();
          c && !c->isCollected && c->itemData->HasSameID(*boss->requireItem))
        consider(c->transform().position());
    return best < 1e9f;
  }
  // A shield only before the fight: once it is on, the way back costs what the shield gives.
  if (player.IsInvincible || boss->isReady) return false;
  for (const auto& ref : shields_)
    if (const GetBoosterPointZ* p = ref.Get(); p && p->IsShown())
      consider(p->transform().position());
  return best < 1e9f;
}

bool BossFight::Wants(const std::string& offer, const Vector3& feet) const {
  if (!Standing(feet)) return false;
  return std::any_of(shields_.begin(), shields_.end(), [&](const auto& ref) {
    const GetBoosterPointZ* p = ref.Get();
    return p && p->booster && p->booster->ID == offer;
  });
}

bool BossFight::Stand(const PlayerZ& player, const Vector3& feet, Vector3& at) {
  const BossZ* boss = Standing(feet);
  const engine::Collider* area = boss ? AreaOf(*boss) : nullptr;
  if (!area || !Armed(player, *boss)) return false;
  Vector3 errand;
  // Fetching comes before fighting: while a weapon or shield can still be had, this gives way to
  // Errand.
  if (Errand(player, feet, errand)) return false;
  const engine::Bounds box = area->bounds();
  // Feet inside the box clamp to themselves, so their distance is 0.
  const Vector3 nearest = glm::clamp(feet, box.min, box.max);
  if (Flat(feet, nearest) > kReach || std::abs(feet.y - box.min.y) > 3) return false;
  // Not started yet: through its trigger.
  if (!boss->isReady) {
    const engine::GameObject* trigger = boss->startTrigger.Get();
    if (!trigger || !trigger->activeInHierarchy()) return false;
    at = trigger->transform().position();
    at.y = feet.y;
    return true;
  }
  const Vector3 bossAt = boss->transform().position();
  // Keeping the spot until the boss is within 6 m stops the target from jumping about as distances
  // change each frame.
  if (spotSet_ && Flat(spot_, bossAt) >= kTooClose) {
    at = spot_;
    return true;
  }
  // A new spot: of the points inside the area that stand on the mesh, the one farthest from
  // the boss whose way there keeps clear of it (else the farthest).
  engine::Navigation& nav = engine::Navigation::Get();
  float best = -1, bestClear = -1;
  Vector3 chosen = feet, chosenClear = feet;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Nine candidates: a box from x = 0 to 10 gives 1.5, 5 and 8.5 on that axis.
      const Vector3 p(glm::mix(box.min.x + kInset, box.max.x - kInset, i * 0.5f), box.min.y,
                      glm::mix(box.min.z + kInset, box.max.z - kInset, j * 0.5f));
      engine::NavHit hit;
      if (!nav.SamplePosition(p, hit, 1.0f) || std::abs(hit.position.y - box.min.y) > 1) continue;
      const float d = Flat(hit.position, bossAt);
      if (d > best) {
        best = d;
        chosen = hit.position;
      }
      const Vector3 flatBoss(bossAt.x, feet.y, bossAt.z), flatTo(hit.position.x, feet.y,
                                                                   hit.position.z);
      // The path includes the feet, so with the boss already within 3.5 m of them no candidate
      // passes and the farthest spot is used instead.
      if (d > bestClear && ToSegment(flatBoss, feet, flatTo) > kLeaveRoom) {
        bestClear = d;
        chosenClear = hit.position;
      }
    }
  if (best < 0) return false;
  spot_ = bestClear >= 0 ? chosenClear : chosen;
  spotSet_ = true;
  at = spot_;
  return true;
}

}  // namespace autopilot
