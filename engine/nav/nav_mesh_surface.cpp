/*
 * Gathers the world-space triangles a surface bakes and hands the surface to Navigation. Collect
 * walks the object tree with Collector, which picks colliders by layer, static flag and nearest
 * modifier; the Add functions turn each shape into vertices, indices and one area per triangle.
 * AddSurface in Navigation calls back into Collect, so a bake reads the scene as it stands at that
 * call. `key_` is set while the surface is registered, and is tested before adding so the surface
 * does not go in twice.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/mesh/mesh.h"
#include "engine/nav/nav_mesh_modifier.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

// Indices and areas grow together: triangle t owns indices 3t to 3t+2 and areas[t], and
// `triangleCount` relies on it.
void AddTriangle(NavGeometry& g, int a, int b, int c, uint8_t area) {
  g.indices.insert(g.indices.end(), {a, b, c});
  g.areas.push_back(area);
}

void AddBox(NavGeometry& g, const Matrix4& pose, const Vector3& half, uint8_t area) {
  const int base = static_cast<int>(g.vertices.size());
  // Bit 0 of i picks the x side, bit 1 the y side and bit 2 the z side, so corner 5 is (+x, -y,
  // +z). The face table below counts on this numbering.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                         (i & 4) ? half.z : -half.z);
    g.vertices.push_back(Vector3(pose * Vector4(corner, 1)));
  }
  // Counter-clockwise seen from outside, so tops face up.
  static const int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                   {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (const auto& f : kFaces) {
    AddTriangle(g, base + f[0], base + f[1], base + f[2], area);
    AddTriangle(g, base + f[0], base + f[2], base + f[3], area);
  }
}

// A sphere whose upper half is lifted by `segment` along the axis: a capsule, or a sphere at 0.
void AddRound(NavGeometry& g, const Matrix4& pose, float radius, float segment, int axis,
              uint8_t area) {
  constexpr int kRings = 8, kSegments = 12;
  const int base = static_cast<int>(g.vertices.size());
  for (int ring = 0; ring <= kRings; ++ring) {
    const float phi = 3.14159265f * static_cast<float>(ring) / kRings;  // 0 at the top
    // The equator (ring 4) goes up with the top half and ring 5 goes down with the lower one, so
    // the band between them becomes the capsule's side.
    const float lift = ring <= kRings / 2 ? segment * 0.5f : -segment * 0.5f;
    for (int s = 0; s < kSegments; ++s) {
      const float theta = 6.2831853f * static_cast<float>(s) / kSegments;
      Vector3 local(radius * std::sin(phi) * std::cos(theta), radius * std::cos(phi) + lift,
                    radius * std::sin(phi) * std::sin(theta));
      // Both swaps are rotations, not mirrors, so the triangles keep facing outward for an x or z
      // axis.
      if (axis == 0) local = Vector3(local.y, -local.x, local.z);
      if (axis == 2) local = Vector3(local.x, -local.z, local.y);
      g.vertices.push_back(Vector3(pose * Vector4(local, 1)));
    }
  }
  for (int ring = 0; ring < kRings; ++ring)
    for (int s = 0; s < kSegments; ++s) {
      const int a = base + ring * kSegments + s, b = base + ring * kSegments + (s + 1) % kSegments;
      const int c = a + kSegments, d = b + kSegments;
      AddTriangle(g, a, b, d, area);
      AddTriangle(g, a, d, c, area);
    }
}

void AddMesh(NavGeometry& g, const Matrix4& pose, const Mesh& mesh, const Vector3& scale,
             uint8_t area) {
  const int base = static_cast<int>(g.vertices.size());
  for (const Vector3& p : mesh.positions) g.vertices.push_back(Vector3(pose * Vector4(p * scale, 1)));
  // A tail of fewer than three indices is dropped: 7 indices give 2 triangles.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    AddTriangle(g, base + static_cast<int>(mesh.indices[i]), base + static_cast<int>(mesh.indices[i + 1]),
                base + static_cast<int>(mesh.indices[i + 2]), area);
}

struct Collector {
  const NavMeshSurface& surface;
  NavGeometry& out;

  void Visit(GameObject& o, const NavMeshModifier* modifier) {
    // An object's own modifier replaces the inherited one whole: one without overrideArea, under
    // one with it, goes back to the surface's default area.
    if (const NavMeshModifier* own = o.GetComponent<NavMeshModifier>()) modifier = own;
    // Returns before the children, so a modifier deeper down cannot bring its branch back.
    if (modifier && modifier->ignoreFromBuild) return;
    const bool marked = modifier != nullptr;
    if ((o.activeInHierarchy() || marked) && (o.isStatic() || marked) &&
        (surface.layerMask & Layers::Bit(o.layer())) != 0) {
      const uint8_t area = static_cast<uint8_t>(
          modifier && modifier->overrideArea ? modifier->area : surface.defaultArea);
      for (const auto& c : o.components()) {
        const auto* collider = dynamic_cast<const Collider*>(c.get());
        if (!collider || collider->isTrigger() || collider->isController()) continue;
        if (!marked && !collider->enabled()) continue;
        Add(*collider, area);
      }
    }
    for (Transform* child : o.transform().children()) Visit(child->gameObject(), modifier);
  }

  void Add(const Collider& c, uint8_t area) {
    const size_t first = out.vertices.size();
    AddShape(c, area);
    // A not-walkable shape leaves a void, the world-axis box around its vertices. A 1 by 1 box
    // turned 45 degrees about the vertical leaves one about 1.41 by 1.41.
    if (area != NavAreas::kNotWalkable || out.vertices.size() == first) return;
    Vector3 lo = out.vertices[first], hi = lo;
    for (size_t i = first; i < out.vertices.size(); ++i) {
      lo = glm::min(lo, out.vertices[i]);
      hi = glm::max(hi, out.vertices[i]);
    }
    out.voids.push_back(lo);
    out.voids.push_back(hi);
  }

  void AddShape(const Collider& c, uint8_t area) {
    const Transform& t = c.transform();
    const ColliderShape s = c.Shape(glm::abs(t.lossyScale()));
    // Scale goes in through Shape, so the pose holds only position and rotation.
    const Matrix4 pose = glm::translate(Matrix4(1.0f), t.TransformPoint(c.center())) *
                         glm::mat4_cast(t.rotation());
    switch (s.kind) {
      case ColliderShape::Kind::Box: AddBox(out, pose, s.halfExtents, area); break;
      case ColliderShape::Kind::Sphere: AddRound(out, pose, s.radius, 0, 1, area); break;
      case ColliderShape::Kind::Capsule: AddRound(out, pose, s.radius, s.segment, s.axis, area); break;
      case ColliderShape::Kind::Mesh:
        if (s.mesh) AddMesh(out, pose, *s.mesh, s.scale, area);
        break;
      case ColliderShape::Kind::None: break;
    }
  }
};

}  // namespace

void NavMeshSurface::Collect(NavGeometry& out) const {
  out = {};
  Collector collector{*this, out};
  const NavMeshModifier* above = nullptr;
  if (childrenOnly) {
    // Modifiers above the surface reach into it too.
    for (Transform* t = transform().parent(); t && !above; t = t->parent())
      above = t->gameObject().GetComponent<NavMeshModifier>();
    collector.Visit(gameObject(), above);
  } else {
    gameObject().world().ForEachRoot(gameObject().scene(),
                                     [&](GameObject& root) { collector.Visit(root, nullptr); });
  }
  // Nothing found leaves zero bounds and no triangles; AddSurface then registers the surface but
  // builds no tiles for it.
  if (out.vertices.empty()) return;
  out.boundsMin = out.boundsMax = out.vertices[0];
  for (const Vector3& v : out.vertices) {
    out.boundsMin = glm::min(out.boundsMin, v);
    out.boundsMax = glm::max(out.boundsMax, v);
  }
}

void NavMeshSurface::Rebake() {
  if (!key_) return;
  Navigation& nav = gameObject().world().engine().Get<Navigation>();
  // The tiles under the old bounds are rebuilt without this surface first, so places it no longer
  // covers lose its mesh. RemoveSurface also empties `key_`, which AddSurface fills again.
  nav.RemoveSurface(key_);
  nav.AddSurface(*this, key_);
}

void NavMeshSurface::Start() {
  if (!key_) gameObject().world().engine().Get<Navigation>().AddSurface(*this, key_);
}

void NavMeshSurface::OnEnable() {
  // The first bake waits for Start, when the whole scene is in place.
  if (started() && !key_) gameObject().world().engine().Get<Navigation>().AddSurface(*this, key_);
}

void NavMeshSurface::OnDisable() {
  if (key_) gameObject().world().engine().Get<Navigation>().RemoveSurface(key_);
}

}  // namespace engine
