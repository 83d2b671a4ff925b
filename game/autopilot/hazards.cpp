#include "game/autopilot/hazards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/bounds.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "game/enemies/police_bot_z.h"
#include "game/enemies/trap_bot_z.h"
#include "game/enemies/turret_shooter.h"
#include "game/items/bomb_plan_z.h"
#include "game/items/breakables_z.h"
#include "game/level/trap_character_z.h"

namespace autopilot {

using engine::Vector2;
using engine::Vector3;

namespace {

// Whether the segment a-b crosses the box (slabs, in the ground plane).
bool Crosses(Vector2 a, Vector2 b, const Vector2& lo, const Vector2& hi) {
  float t0 = 0, t1 = 1;
  const Vector2 d = b - a;
  for (int i = 0; i < 2; ++i) {
    if (std::abs(d[i]) < 1e-6f) {
      if (a[i] < lo[i] || a[i] > hi[i]) return false;
      continue;
    }
    float ta = (lo[i] - a[i]) / d[i], tb = (hi[i] - a[i]) / d[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

bool Inside(const Vector2& p, const Vector2& lo, const Vector2& hi) {
  return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y;
}

}  // namespace

void Hazards::Collect(engine::World& world) {
  traps_.clear();
  guards_.clear();
  bombs_.clear();
  std::vector<engine::Collider*> colliders;
  world.FindObjectsOfType(colliders);
  for (engine::Collider* c : colliders)
    if (c->CompareTag("Trap") || c->CompareTag("DeadGround")) traps_.emplace_back(c);
  // A turret fires at whoever steps into its trigger: that volume is the trap.
  std::vector<TurretShooter*> turrets;
  world.FindObjectsOfType(turrets);
  for (TurretShooter* t : turrets)
    if (engine::Collider* c = t->GetComponent<engine::Collider>(); c && c->isTrigger())
      traps_.emplace_back(c);
  // A trap creature grabs whoever steps into its trigger.
  std::vector<TrapCharacterZ*> grabbers;
  world.FindObjectsOfType(grabbers);
  for (TrapCharacterZ* g : grabbers)
    if (engine::Collider* c = g->GetComponent<engine::Collider>(); c && c->isTrigger())
      traps_.emplace_back(c);
  // A bomb in a chest blows up round whoever opens the chest: keep the hands off it.
  std::vector<ChestBombItemZ*> chestBombs;
  world.FindObjectsOfType(chestBombs);
  for (ChestBombItemZ* b : chestBombs)
    if (engine::Collider* c = b->GetComponent<engine::Collider>(); c && !b->isExploded)
      traps_.emplace_back(c);
  std::vector<PoliceBotZ*> police;
  world.FindObjectsOfType(police);
  for (PoliceBotZ* p : police) guards_.push_back({&p->gameObject(), p});
  std::vector<TrapBotZ*> bombers;
  world.FindObjectsOfType(bombers);
  for (TrapBotZ* b : bombers) guards_.push_back({&b->gameObject(), nullptr});
  std::vector<BombPlanZ*> bombs;
  world.FindObjectsOfType(bombs);
  bombs_.assign(bombs.begin(), bombs.end());
}

void Hazards::Boxes(const Vector3& feet, float margin, std::vector<Box>& out) const {
  out.clear();
  for (const auto& ref : traps_) {
    const engine::Collider* c = ref.Get();
    if (!c || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
    const engine::Bounds b = c->bounds();
    // Only what the body passes through at this height.
    if (b.max.y < feet.y - 0.3f || b.min.y > feet.y + 2.0f) continue;
    out.push_back({{b.min.x - margin, b.min.z - margin},
                   {b.max.x + margin, b.max.z + margin},
                   b.min.y,
                   b.max.y});
  }
  for (const Guard& guard : guards_) {
    const engine::GameObject* g = guard.body.Get();
    if (!g || !g->activeInHierarchy()) continue;
    const Vector3 p = g->transform().position();
    if (std::abs(p.y - feet.y) > 3) continue;
    Vector2 lo(p.x, p.z), hi = lo;
    float r = kGuardRadius;
    // On its rounds (not after the player): the beat, which does not move as it walks it.
    const PoliceBotZ* police = guard.police.Get();
    const bool chasing = police && police->NeedChasePlayer();
    if (police && !chasing) {
      r = kBeatRadius;
      for (const auto& point : police->GuardPoints)
        if (const engine::Transform* t = point.Get()) {
          lo = glm::min(lo, Vector2(t->position().x, t->position().z));
          hi = glm::max(hi, Vector2(t->position().x, t->position().z));
        }
    }
    r += margin - kMargin;
    out.push_back({lo - Vector2(r), hi + Vector2(r), p.y, p.y + 2, true, chasing, {p.x, p.z}});
  }
  // Hazards side by side are one: a way between them is no way.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < out.size() && !merged; ++i)
      for (size_t j = i + 1; j < out.size() && !merged; ++j) {
        Box& a = out[i];
        const Box& b = out[j];
        if (a.min.x > b.max.x || b.min.x > a.max.x || a.min.y > b.max.y || b.min.y > a.max.y)
          continue;
        a = {glm::min(a.min, b.min), glm::max(a.max, b.max), std::min(a.yMin, b.yMin),
             std::max(a.yMax, b.yMax), a.guard && b.guard, a.chasing || b.chasing,
             a.chasing ? a.body : b.body};
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
}

bool Hazards::Fuse(const Vector3& feet, Vector3& at, float& reach) const {
  float nearest = 1e9f;
  for (const auto& ref : bombs_) {
    const BombPlanZ* b = ref.Get();
    if (!b || !b->IsBurning()) continue;
    const Vector3 p = b->transform().position();
    if (glm::length(p - feet) < nearest) {
      nearest = glm::length(p - feet);
      at = p;
      reach = b->killRange;
    }
  }
  return nearest < 1e9f;
}

bool Hazards::Near(const Vector3& feet) const {
  Boxes(feet, kMargin, boxes_);
  const Vector2 f(feet.x, feet.z);
  return std::any_of(boxes_.begin(), boxes_.end(),
                     [&](const Box& b) { return Inside(f, b.min, b.max); });
}

Vector3 Hazards::Avoid(const Vector3& feet, const Vector3& aim) const {
  Boxes(feet, kMargin, boxes_);
  const Vector2 f(feet.x, feet.z);
  Vector2 a(aim.x, aim.z);
  // The nearest box in the way.
  const Box* block = nullptr;
  float nearest = 1e9f;
  for (const Box& b : boxes_) {
    if (!Crosses(f, a, b.min, b.max)) continue;
    const float d = glm::length((b.min + b.max) * 0.5f - f);
    if (d < nearest) {
      nearest = d;
      block = &b;
    }
  }
  if (!block) return aim;
  const bool inside = Inside(f, block->min, block->max);
  // Within a guard's reach already: outrun it on the way rather than turn aside, bearing away
  // from one that is after the player until it is behind (straight on, it cuts the way off).
  if (inside && block->guard) {
    const Vector2 way = a - f, g = block->body - f;
    if (!block->chasing || glm::dot(way, way) < 1e-4f) return aim;
    const Vector2 d = glm::normalize(way);
    const float ahead = glm::dot(g, d);
    if (ahead < 0) return aim;
    Vector2 side = g - d * ahead;
    if (glm::dot(side, side) < 1e-6f) side = Vector2(-d.y, d.x);
    const Vector2 away = glm::normalize(d - glm::normalize(side));
    const Vector3 p(f.x + away.x * 2, feet.y, f.y + away.y * 2);
    engine::NavHit hit;
    return engine::Navigation::Get().Raycast(feet, p, hit) ? aim : p;
  }
  // The shortest way round, by the box's corners: a corner sees the next one along its side,
  // never the one across, and the way from the feet and between corners stays on the mesh.
  // Choosing by the first corner alone sends the feet back and forth between two of them.
  const float out = 0.2f;
  const Vector2 lo = block->min - Vector2(out), hi = block->max + Vector2(out);
  const Vector2 inLo = block->min + Vector2(0.01f), inHi = block->max - Vector2(0.01f);
  constexpr int kAim = 5, kNodes = 6;
  const Vector2 at[kNodes] = {f, {lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}, a};
  engine::Navigation& nav = engine::Navigation::Get();
  const auto onMesh = [&](int i) { return Vector3(at[i].x, feet.y, at[i].y); };
  const auto sees = [&](int i, int j) {
    if (i == 0 && inside) {
      if (j == kAim) return false;
    } else if (Crosses(at[i], at[j], inLo, inHi)) {
      return false;
    }
    engine::NavHit hit;
    return j == kAim || !nav.Raycast(onMesh(i), onMesh(j), hit);
  };
  float dist[kNodes];
  int prev[kNodes];
  bool settled[kNodes] = {};
  std::fill(std::begin(dist), std::end(dist), 1e9f);
  std::fill(std::begin(prev), std::end(prev), -1);
  dist[0] = 0;
  for (int round = 0; round < kNodes; ++round) {
    int u = -1;
    for (int i = 0; i < kNodes; ++i)
      if (!settled[i] && dist[i] < 1e9f && (u < 0 || dist[i] < dist[u])) u = i;
    if (u < 0 || u == kAim) break;
    settled[u] = true;
    for (int v = 1; v < kNodes; ++v) {
      if (settled[v]) continue;
      const float d = dist[u] + glm::length(at[v] - at[u]);
      if (d < dist[v] && sees(u, v)) {
        dist[v] = d;
        prev[v] = u;
      }
    }
  }
  int end = kAim;
  if (dist[kAim] >= 1e9f) {
    // No way round to the aim (it lies in the box, or the mesh ends): the corner that comes
    // nearest it.
    end = -1;
    for (int c = 1; c < kAim; ++c)
      if (dist[c] < 1e9f && (end < 0 || dist[c] + glm::length(a - at[c]) <
                                            dist[end] + glm::length(a - at[end])))
        end = c;
    if (end < 0) return aim;
  }
  // The first corner on that way that is not underfoot.
  int hop = end;
  while (prev[hop] > 0 && (prev[prev[hop]] > 0 || glm::length(at[prev[hop]] - f) >= 0.3f))
    hop = prev[hop];
  if (hop == kAim) return aim;
  return onMesh(hop);
}

}  // namespace autopilot
