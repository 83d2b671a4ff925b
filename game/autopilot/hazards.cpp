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
#include "game/items/breakables_z.h"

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
  // A bomb in a chest blows up round whoever opens the chest: keep the hands off it.
  std::vector<ChestBombItemZ*> chestBombs;
  world.FindObjectsOfType(chestBombs);
  for (ChestBombItemZ* b : chestBombs)
    if (engine::Collider* c = b->GetComponent<engine::Collider>(); c && !b->isExploded)
      traps_.emplace_back(c);
  std::vector<PoliceBotZ*> police;
  world.FindObjectsOfType(police);
  for (PoliceBotZ* p : police) guards_.emplace_back(&p->gameObject());
  std::vector<TrapBotZ*> bombers;
  world.FindObjectsOfType(bombers);
  for (TrapBotZ* b : bombers) guards_.emplace_back(&b->gameObject());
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
  for (const auto& ref : guards_) {
    const engine::GameObject* g = ref.Get();
    if (!g || !g->activeInHierarchy()) continue;
    const Vector3 p = g->transform().position();
    if (std::abs(p.y - feet.y) > 3) continue;
    const float r = kGuardRadius + margin - kMargin;
    out.push_back({{p.x - r, p.z - r}, {p.x + r, p.z + r}, p.y, p.y + 2, true});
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
             std::max(a.yMax, b.yMax), a.guard && b.guard};
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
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
  // Round it by the corner that makes the shorter way and that the mesh holds.
  const float out = 0.2f;
  const Vector2 lo = block->min - Vector2(out), hi = block->max + Vector2(out);
  const Vector2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  const bool inside = Inside(f, block->min, block->max);
  // Within a guard's reach already: outrun it on the way rather than turn aside.
  if (inside && block->guard) return aim;
  engine::Navigation& nav = engine::Navigation::Get();
  Vector3 best = aim;
  float bestCost = 1e9f;
  for (const Vector2& c : corners) {
    if (!inside && Crosses(f, c, block->min + Vector2(0.01f), block->max - Vector2(0.01f)))
      continue;
    if (glm::length(c - f) < 0.3f) continue;  // there already
    const Vector3 p(c.x, feet.y, c.y);
    engine::NavHit hit;
    if (nav.Raycast(feet, p, hit)) continue;  // an edge of the mesh is in the way
    float cost = glm::length(c - f) + glm::length(a - c);
    // From a corner with the box still between it and the aim the way round is longer.
    if (Crosses(c, a, block->min + Vector2(0.01f), block->max - Vector2(0.01f))) cost += 1e3f;
    if (cost < bestCost) {
      bestCost = cost;
      best = p;
    }
  }
  return best;
}

}  // namespace autopilot
