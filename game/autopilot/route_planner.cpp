#include "game/autopilot/route_planner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_link.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/autopilot/autopilot_link.h"
#include "game/autopilot/hazards.h"
#include "game/bots/climb_link.h"
#include "game/level/move_object_z.h"
#include "game/level/transporter_z.h"
#include "game/player/player_move_configs_z.h"
#include "game/player/volumes/under_water_trigger.h"

namespace autopilot {

using engine::Vector3;

namespace {

// Walking only: the mesh's links are moves of their own here.
constexpr int kWalkMask =
    engine::NavAreas::kAllAreas & ~engine::NavAreas::Mask(engine::NavAreas::kJump);
// A hint's end this close to another hint's start is the same place.
constexpr float kSamePlace = 1.5f;
// A point this near the mesh stands on it.
constexpr float kOnMesh = 1.0f;
// Border samples: spacing along an edge, and how far inside the mesh they sit.
constexpr float kSampleSpacing = 0.6f;
constexpr float kSampleInset = 0.15f;
// A jump costs as much as this much walking, so that a walk round is taken when there is one.
constexpr float kJumpPenalty = 3;
// A room's link is trusted this much further than a jump found from the mesh: its author
// placed it where the jump is made.
constexpr float kLinkSlack = 0.8f;
// The farthest a moving deck is taken to carry the player between two hints.
constexpr float kRideReach = 30;

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

int64_t Key(const Vector3& v) {
  const auto q = [](float f) { return static_cast<int64_t>(std::lround(f * 50.0f)) & 0x1fffff; };
  return (q(v.x) << 42) | (q(v.y) << 21) | q(v.z);
}

// The level between two points at chest height above the higher one, and above the take-off,
// a body's width across.
bool ClearBetween(const Vector3& a, const Vector3& b) {
  engine::Physics& physics = engine::Physics::Get();
  const engine::QueryFilter solid{.triggers = engine::QueryTriggerInteraction::Ignore};
  const float top = std::max(a.y, b.y) + 1.0f;
  engine::RaycastHit hit;
  if (physics.Raycast(a + Vector3(0, 0.3f, 0), {0, 1, 0}, hit, top - a.y - 0.3f + 0.5f, solid))
    return false;
  const Vector3 from(a.x, top, a.z), to(b.x, top, b.z);
  const float d = glm::length(to - from);
  if (d < 1e-4f) return true;
  const Vector3 dir = (to - from) / d;
  const Vector3 side(-dir.z * 0.35f, 0, dir.x * 0.35f);
  for (const Vector3& off : {Vector3(0), side, -side})
    if (physics.Raycast(from + off, dir, hit, d, solid)) return false;
  return true;
}

}  // namespace

Abilities Abilities::From(const PlayerMoveConfigsZ& c) {
  Abilities a;
  a.gravity = c.Gravity > 0 ? c.Gravity : 30.0f;
  a.jumpSpeed = c.NormalJumpForce;
  a.runSpeed = c.BaseMoveSpeed;
  a.ledgeReach = c.ClimbConfig.RaycastHeight;
  a.grabReach = c.ClimbConfig.RaycastZ + 0.35f;  // the hands probe in front of the capsule
  a.ladderLayers = c.LadderCast.Layer;
  a.safeDrop = c.DieByFall < 0 ? 0.8f * c.DieByFall * c.DieByFall / (2 * a.gravity) : 8.0f;
  return a;
}

bool Abilities::Reaches(float across, float up) const {
  if (up < -safeDrop) return false;
  // The feet need only rise to where the hands reach the ledge (or may sink below it).
  const float rise = up - 0.8f * ledgeReach;
  if (rise > 0.9f * jumpHeight()) return false;
  // Onto a ledge the jump starts where the mesh ends and the hands reach beyond the feet;
  // across a gap it starts at the edge itself, a capsule's width further on.
  if (up > 0.45f) return across <= 0.85f * runSpeed * AirTime(rise) + 0.4f + grabReach;
  return across <= 0.85f * runSpeed * AirTime(up) + 1.2f;
}

float Abilities::AirTime(float rise) const {
  const float v = jumpSpeed;
  return (v + std::sqrt(std::max(0.0f, v * v - 2 * gravity * rise))) / gravity;
}

bool RoutePlanner::SameWalk(const Vector3& a, const Vector3& b) const {
  engine::NavPath path;
  return engine::Navigation::Get().CalculatePath(a, b, path, kWalkMask) ==
         engine::NavPathStatus::Complete;
}

int RoutePlanner::PartOf(const Vector3& p) const {
  std::vector<size_t> order(parts_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
    return glm::length(parts_[x] - p) < glm::length(parts_[y] - p);
  });
  // A path query takes a point well above the mesh as standing on it: a deck's top is not.
  engine::NavHit hit;
  const bool onMesh = engine::Navigation::Get().SamplePosition(p, hit, kOnMesh);
  for (size_t i : order) {
    if (offMesh_[i]) {
      if (glm::length(parts_[i] - p) < kSamePlace) return static_cast<int>(i);
      continue;
    }
    if (onMesh && SameWalk(p, parts_[i])) return static_cast<int>(i);
  }
  return -1;
}

int RoutePlanner::PartOfSample(const Vector3& p, bool create) {
  const int found = PartOf(p);
  if (found >= 0 || !create) return found;
  engine::NavHit hit;
  const bool onMesh = engine::Navigation::Get().SamplePosition(p, hit, kOnMesh);
  parts_.push_back(p);
  offMesh_.push_back(!onMesh);
  return static_cast<int>(parts_.size() - 1);
}

int RoutePlanner::AddNode(const Vector3& p, int part) {
  nodes_.push_back({p, part});
  return static_cast<int>(nodes_.size() - 1);
}

bool RoutePlanner::Build(engine::World& world, const Hazards& hazards) {
  parts_.clear();
  offMesh_.clear();
  nodes_.clear();
  edges_.clear();
  engine::Navigation& nav = engine::Navigation::Get();
  std::vector<Vector3> tris;
  nav.DebugTriangles(tris);
  if (tris.empty()) return false;

  // Border edges: those of one triangle only (a polygon's fan shares its inner edges, and
  // neighbouring polygons share their vertices).
  struct EdgeUse {
    Vector3 a, b, inner;
    int uses = 0;
  };
  std::map<std::pair<int64_t, int64_t>, EdgeUse> edges;
  for (size_t t = 0; t + 2 < tris.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      const Vector3& a = tris[t + static_cast<size_t>(e)];
      const Vector3& b = tris[t + static_cast<size_t>((e + 1) % 3)];
      const Vector3& c = tris[t + static_cast<size_t>((e + 2) % 3)];
      int64_t ka = Key(a), kb = Key(b);
      if (ka > kb) std::swap(ka, kb);
      EdgeUse& use = edges[{ka, kb}];
      if (use.uses++ == 0) use = {a, b, c, 1};
    }
  std::vector<Vector3> samples, normals;
  std::vector<int> samplePart;
  for (const auto& [key, use] : edges) {
    if (use.uses != 1) continue;
    const Vector3 along = use.b - use.a;
    const float len = std::hypot(along.x, along.z);
    if (len < 0.05f) continue;
    Vector3 out(along.z / len, 0, -along.x / len);
    if (glm::dot(out, use.inner - use.a) > 0) out = -out;
    const int n = std::max(1, static_cast<int>(len / kSampleSpacing));
    // One triangle's samples share its part: one query for all of them.
    const Vector3 first = use.a + along * (0.5f / static_cast<float>(n)) - out * kSampleInset;
    const int part = PartOfSample(first, true);
    for (int i = 0; i < n; ++i) {
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
      samples.push_back(use.a + along * t - out * kSampleInset);
      normals.push_back(out);
      samplePart.push_back(part);
    }
  }

  // Jumps and climbs between parts, from one border sample to another.
  const Abilities& ab = abilities_;
  std::map<int, int> nodeOfSample;
  const auto nodeOf = [&](int s) {
    auto [it, added] = nodeOfSample.try_emplace(s, 0);
    if (added)
      it->second = AddNode(samples[static_cast<size_t>(s)], samplePart[static_cast<size_t>(s)]);
    return it->second;
  };
  const int count = static_cast<int>(samples.size());
  for (int i = 0; i < count; ++i) {
    const Vector3& a = samples[static_cast<size_t>(i)];
    for (int j = 0; j < count; ++j) {
      if (samplePart[static_cast<size_t>(i)] == samplePart[static_cast<size_t>(j)]) continue;
      const Vector3& b = samples[static_cast<size_t>(j)];
      const float d = Flat(a, b);
      const float dh = b.y - a.y;
      if (d < 0.2f || !ab.Reaches(d, dh)) continue;
      const Vector3 u((b.x - a.x) / d, 0, (b.z - a.z) / d);
      if (glm::dot(u, normals[static_cast<size_t>(i)]) < 0.3f ||
          glm::dot(-u, normals[static_cast<size_t>(j)]) < 0.3f)
        continue;
      if (hazards.Near(a) || hazards.Near(b) || !ClearBetween(a, b)) continue;
      edges_.push_back({nodeOf(i),
                        nodeOf(j),
                        MoveKind::Jump,
                        d + 1.5f * std::max(0.0f, dh) + kJumpPenalty,
                        false,
                        {}});
    }
  }

  AddLadders(world);
  AddSwims(world, samples, samplePart);
  AddDecks(world, hazards, samples, normals, samplePart);

  // The room's own links: the rivals' and the hints.
  std::vector<engine::NavMeshLink*> links;
  world.FindObjectsOfType(links);
  for (engine::NavMeshLink* l : links) {
    const int pa = PartOfSample(l->worldStart(), false), pb = PartOfSample(l->worldEnd(), false);
    if (pa < 0 || pb < 0 || pa == pb) continue;
    // The rivals' arcs go further than the player jumps: only what the player reaches, measured
    // between where the mesh ends on either side (a link's ends lie inside its platforms).
    const Vector3 s0 = l->worldStart(), s1 = l->worldEnd();
    const auto across = [&](const Vector3& from, const Vector3& to) {
      engine::NavHit a, b;
      const Vector3 e0 = nav.Raycast(from, to, a, kWalkMask) ? a.position : from;
      const Vector3 e1 = nav.Raycast(to, from, b, kWalkMask) ? b.position : to;
      return std::max(0.0f, Flat(e0, e1) - kLinkSlack);
    };
    if (!abilities_.Reaches(across(s0, s1), s1.y - s0.y) &&
        !(l->bidirectional && abilities_.Reaches(across(s1, s0), s0.y - s1.y)))
      continue;
    const MoveKind kind = l->GetComponent<NPBot::ClimbLink>() ? MoveKind::Climb : MoveKind::Jump;
    if (kind == MoveKind::Jump && !ClearBetween(s0, s1)) continue;  // something stands in it now
    const float cost = glm::length(l->worldEnd() - l->worldStart()) + kJumpPenalty;
    const int na = AddNode(l->worldStart(), pa), nb = AddNode(l->worldEnd(), pb);
    edges_.push_back({na, nb, kind, cost, false, {}});
    if (l->bidirectional) edges_.push_back({nb, na, kind, cost, false, {}});
  }
  std::vector<AutopilotLink*> hints;
  world.FindObjectsOfType(hints);
  std::vector<std::pair<int, int>> rideEnds, rideStarts;  // (node, part) off the mesh
  for (AutopilotLink* h : hints) {
    const int pa = PartOfSample(h->worldStart(), true), pb = PartOfSample(h->worldEnd(), true);
    if (pa == pb) continue;
    const MoveKind kind = h->move == AutopilotMove::Walk ? MoveKind::Climb : MoveKind::Jump;
    const int na = AddNode(h->worldStart(), pa), nb = AddNode(h->worldEnd(), pb);
    edges_.push_back({na,
                      nb,
                      kind,
                      glm::length(h->worldEnd() - h->worldStart()) + kJumpPenalty,
                      h->waitForGround,
                      {}});
    if (offMesh_[static_cast<size_t>(pa)]) rideStarts.emplace_back(na, pa);
    if (offMesh_[static_cast<size_t>(pb)]) rideEnds.emplace_back(nb, pb);
  }
  // A hint that ends off the mesh ends on something that moves: stand there until it carries
  // the player to a hint that starts off the mesh.
  for (const auto& [end, endPart] : rideEnds)
    for (const auto& [start, startPart] : rideStarts) {
      const float d = glm::length(nodes_[static_cast<size_t>(start)].pos -
                                  nodes_[static_cast<size_t>(end)].pos);
      if (endPart != startPart && d <= kRideReach)
        edges_.push_back({end, start, MoveKind::Wait, d, false, {}});
    }
  return true;
}

// A ladder goes from the mesh at its foot, on any side, to the mesh at its top.
void RoutePlanner::AddLadders(engine::World& world) {
  if (!abilities_.ladderLayers) return;
  engine::Navigation& nav = engine::Navigation::Get();
  std::vector<engine::Collider*> colliders;
  world.FindObjectsOfType(colliders);
  for (engine::Collider* c : colliders) {
    if (c->isTrigger() || !(abilities_.ladderLayers & (1 << c->gameObject().layer()))) continue;
    const engine::Bounds b = c->bounds();
    const Vector3 mid = b.center(), ext = b.extents();
    // Climbed from in front of its face: across its thin side, from the side the mesh is on.
    const Vector3 across = ext.x < ext.z ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    const float depth = std::min(ext.x, ext.z);
    for (const float sign : {1.0f, -1.0f}) {
      const Vector3 out = across * sign;
      const Vector3 probe = Vector3(mid.x, b.min.y, mid.z) + out * (depth + 0.6f);
      engine::NavHit foot, top;
      if (!nav.SamplePosition(probe, foot, 1.0f) || Flat(foot.position, probe) > 0.5f ||
          std::abs(foot.position.y - b.min.y) > 1.0f)
        continue;
      if (!nav.SamplePosition(Vector3(mid.x, b.max.y, mid.z) - out * (depth + 0.4f), top, 1.5f) ||
          top.position.y < b.max.y - 1.0f)
        continue;
      const int pa = PartOf(foot.position), pb = PartOf(top.position);
      if (pa < 0 || pb < 0 || pa == pb) continue;
      edges_.push_back({AddNode(foot.position, pa),
                        AddNode(top.position, pb),
                        MoveKind::Ladder,
                        glm::length(top.position - foot.position) * 2 + kJumpPenalty,
                        false,
                        {}});
    }
  }
}

// A deck that shuttles between stops (MoveObjectZ), or a lift's car, is jumped onto at a stop,
// ridden to another and left there: its stops stand off the mesh, joined by waiting on the
// deck. A stop on the mesh (a lift's car resting in its pit) is walked to.
void RoutePlanner::AddDecks(engine::World& world, const Hazards& hazards,
                            const std::vector<Vector3>& samples,
                            const std::vector<Vector3>& normals, const std::vector<int>& parts) {
  std::vector<std::pair<engine::Transform*, std::vector<const engine::Transform*>>> carriers;
  std::vector<MoveObjectZ*> movers;
  world.FindObjectsOfType(movers);
  for (MoveObjectZ* m : movers) {
    std::vector<const engine::Transform*> points;
    for (const auto& ref : m->points) points.push_back(ref.Get());
    carriers.emplace_back(&m->transform(), std::move(points));
  }
  std::vector<LiftZ*> lifts;
  world.FindObjectsOfType(lifts);
  for (LiftZ* l : lifts)
    carriers.emplace_back(&l->transform(), std::vector<const engine::Transform*>{
                                               l->startPos.Get(), l->destination.Get()});
  engine::Navigation& nav = engine::Navigation::Get();
  for (const auto& [carrier, points] : carriers) {
    engine::Ref<engine::Transform> deck = carrier;
    std::vector<int> stops;
    for (const engine::Transform* point : points) {
      if (!point) continue;
      const Vector3 stop = point->position();
      engine::NavHit hit;
      if (nav.SamplePosition(stop, hit, 0.5f) && std::abs(hit.position.y - stop.y) < 0.3f) {
        const int part = PartOf(stop);
        if (part >= 0) {
          stops.push_back(AddNode(stop, part));
          continue;
        }
      }
      parts_.push_back(stop);
      offMesh_.push_back(true);
      const int part = static_cast<int>(parts_.size() - 1);
      const int node = AddNode(stop, part);
      stops.push_back(node);
      for (size_t i = 0; i < samples.size(); ++i) {
        const Vector3& p = samples[i];
        const float d = Flat(p, stop);
        if (d < 0.2f || hazards.Near(p) || !ClearBetween(p, stop)) continue;
        const Vector3 u((stop.x - p.x) / d, 0, (stop.z - p.z) / d);
        if (glm::dot(u, normals[i]) < 0.3f) continue;  // the deck lies off this edge
        const int sample = AddNode(p, parts[i]);
        if (abilities_.Reaches(d, stop.y - p.y))
          edges_.push_back({sample, node, MoveKind::Jump, d + kJumpPenalty, true, deck});
        if (abilities_.Reaches(d, p.y - stop.y))
          edges_.push_back({node, sample, MoveKind::Jump, d + kJumpPenalty, false, {}});
      }
    }
    for (int a : stops)
      for (int b : stops)
        if (a != b)
          edges_.push_back(
              {a,
               b,
               MoveKind::Wait,
               glm::length(nodes_[static_cast<size_t>(b)].pos - nodes_[static_cast<size_t>(a)].pos),
               false,
               {}});
  }
}

// Water joins the parts whose borders touch the same volume: swim from one to the other.
void RoutePlanner::AddSwims(engine::World& world, const std::vector<Vector3>& samples,
                            const std::vector<int>& parts) {
  std::vector<UnderWaterTrigger*> waters;
  world.FindObjectsOfType(waters);
  for (UnderWaterTrigger* w : waters) {
    const engine::Collider* c = w->GetComponent<engine::Collider>();
    if (!c) continue;
    engine::Bounds b = c->bounds();
    b.min -= Vector3(1.0f, 0.5f, 1.0f);
    b.max += Vector3(1.0f, 1.0f, 1.0f);
    // One landing place a part: the sample nearest the water's middle.
    std::map<int, int> shore;
    for (size_t i = 0; i < samples.size(); ++i) {
      if (!b.Contains(samples[i])) continue;
      auto [it, added] = shore.try_emplace(parts[i], static_cast<int>(i));
      if (!added && glm::length(samples[i] - b.center()) <
                        glm::length(samples[static_cast<size_t>(it->second)] - b.center()))
        it->second = static_cast<int>(i);
    }
    for (const auto& [pa, ia] : shore)
      for (const auto& [pb, ib] : shore) {
        if (pa == pb) continue;
        const Vector3 &a = samples[static_cast<size_t>(ia)], &z = samples[static_cast<size_t>(ib)];
        edges_.push_back({AddNode(a, pa),
                          AddNode(z, pb),
                          MoveKind::Swim,
                          glm::length(z - a) * 1.5f + kJumpPenalty,
                          false,
                          {}});
      }
  }
}

bool RoutePlanner::Plan(const Vector3& from, const Vector3& goal, std::vector<Step>& out) const {
  out.clear();
  const int sp = PartOf(from), gp = PartOf(goal);
  if (sp < 0 || gp < 0) return false;
  if (sp == gp) {
    out.push_back({offMesh_[static_cast<size_t>(sp)] ? MoveKind::Wait : MoveKind::Walk,
                   from,
                   goal,
                   false,
                   {}});
    return true;
  }
  // Nodes, then the start and the goal. Standing at a node, one may walk (or wait) to any node
  // of its part, or take a move that leaves from it.
  const int n = static_cast<int>(nodes_.size());
  const int start = n, target = n + 1;
  const auto pos = [&](int i) {
    return i == start ? from : i == target ? goal : nodes_[static_cast<size_t>(i)].pos;
  };
  const auto part = [&](int i) {
    return i == start ? sp : i == target ? gp : nodes_[static_cast<size_t>(i)].part;
  };
  std::vector<std::vector<int>> outgoing(static_cast<size_t>(n));
  for (size_t e = 0; e < edges_.size(); ++e)
    outgoing[static_cast<size_t>(edges_[e].from)].push_back(static_cast<int>(e));
  std::vector<std::vector<int>> byPart(parts_.size());
  for (int i = 0; i < n; ++i)
    byPart[static_cast<size_t>(nodes_[static_cast<size_t>(i)].part)].push_back(i);
  byPart[static_cast<size_t>(gp)].push_back(target);

  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::vector<float> dist(static_cast<size_t>(n + 2), kInf);
  std::vector<int> prev(static_cast<size_t>(n + 2), -1), via(static_cast<size_t>(n + 2), -1);
  std::vector<bool> done(static_cast<size_t>(n + 2), false);
  dist[static_cast<size_t>(start)] = 0;
  for (;;) {
    int u = -1;
    for (int i = 0; i < n + 2; ++i)
      if (!done[static_cast<size_t>(i)] && dist[static_cast<size_t>(i)] < kInf &&
          (u < 0 || dist[static_cast<size_t>(i)] < dist[static_cast<size_t>(u)]))
        u = i;
    if (u < 0 || u == target) break;
    done[static_cast<size_t>(u)] = true;
    const float du = dist[static_cast<size_t>(u)];
    // A node reached by walking leaves by a move; one reached by a move may also walk on.
    const bool walked = via[static_cast<size_t>(u)] == -1 && u != start;
    if (!walked)
      for (int w : byPart[static_cast<size_t>(part(u))]) {
        if (w == u) continue;
        const float c = du + glm::length(pos(w) - pos(u));
        if (c < dist[static_cast<size_t>(w)]) {
          dist[static_cast<size_t>(w)] = c;
          prev[static_cast<size_t>(w)] = u;
          via[static_cast<size_t>(w)] = -1;
        }
      }
    if (u < n)
      for (int e : outgoing[static_cast<size_t>(u)]) {
        const Edge& edge = edges_[static_cast<size_t>(e)];
        const float c = du + edge.cost;
        if (c < dist[static_cast<size_t>(edge.to)]) {
          dist[static_cast<size_t>(edge.to)] = c;
          prev[static_cast<size_t>(edge.to)] = u;
          via[static_cast<size_t>(edge.to)] = e;
        }
      }
  }
  if (dist[static_cast<size_t>(target)] == kInf) return false;
  for (int v = target; v != start; v = prev[static_cast<size_t>(v)]) {
    const int u = prev[static_cast<size_t>(v)];
    const int e = via[static_cast<size_t>(v)];
    if (e >= 0) {
      const Edge& edge = edges_[static_cast<size_t>(e)];
      out.push_back({edge.kind, pos(u), pos(v), edge.waitForGround, edge.deck});
    } else {
      out.push_back({offMesh_[static_cast<size_t>(part(u))] ? MoveKind::Wait : MoveKind::Walk,
                     pos(u),
                     pos(v),
                     false,
                     {}});
    }
  }
  std::reverse(out.begin(), out.end());
  return true;
}

}  // namespace autopilot
