/*
 * Keeps two child objects showing Navigation's current mesh and links. Awake creates them with
 * their materials; LateUpdate compares Navigation's build count with the one last shown and calls
 * Rebuild only when they differ. Rebuild makes both meshes from scratch and hands them to the
 * renderers, so nothing is edited in place.
 */
#include "engine/nav/nav_debug_view.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh.h"
#include "engine/nav/navigation.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {

void AddVertex(Mesh& m, const Vector3& p) {
  m.positions.push_back(p);
  m.normals.push_back(Vector3(0, 1, 0));
  m.uvs.push_back(glm::vec2(0));
}

// A flat ribbon along an arc from a to b.
void AddArc(Mesh& m, const Vector3& a, const Vector3& b) {
  constexpr int kSteps = 10;
  constexpr float kHalfWidth = 0.08f;
  const Vector3 along = b - a;
  Vector3 side = glm::cross(along, Vector3(0, 1, 0));
  // A vertical link has no sideways direction of its own, so it gets a fixed one along x instead
  // of normalising a zero vector.
  side = glm::length(side) > 1e-5f ? glm::normalize(side) * kHalfWidth : Vector3(kHalfWidth, 0, 0);
  const float height = 0.25f * glm::length(along) + 0.2f;
  const uint32_t base = static_cast<uint32_t>(m.positions.size());
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // The parabola is 0 at both ends and peaks at `height` halfway: a link 4 long has height 1.2,
    // so its middle rises 1.3 with the 0.1 lift.
    const Vector3 p = a + along * t + Vector3(0, 4 * height * t * (1 - t) + 0.1f, 0);
    AddVertex(m, p - side);
    AddVertex(m, p + side);
  }
  for (uint32_t i = 0; i < kSteps; ++i) {
    // Each step added two vertices, so the quad from step i to i + 1 uses q to q + 3.
    const uint32_t q = base + i * 2;
    // Both faces, so it shows from either side.
    for (uint32_t k : {q, q + 2, q + 1, q + 1, q + 2, q + 3, q, q + 1, q + 2, q + 1, q + 3, q + 2})
      m.indices.push_back(k);
  }
}

// The renderer gets a plain pointer; the view owns the material.
MeshRenderer* MakeLayer(GameObject& parent, const char* name, Material* material) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  auto* r = go->AddComponent<MeshRenderer>();
  r->castShadows = false;
  r->receiveShadows = false;
  r->SetMaterial(material);
  return r;
}

}  // namespace

NavMeshDebugView::NavMeshDebugView() = default;
NavMeshDebugView::~NavMeshDebugView() = default;

void NavMeshDebugView::Awake() {
  meshMaterial_ = std::make_unique<Material>(ShaderKind::Transparent);
  meshMaterial_->SetColor(Color(0.15f, 0.55f, 1.0f, 0.45f));
  linkMaterial_ = std::make_unique<Material>(ShaderKind::Unlit);
  linkMaterial_->SetColor(Color(1.0f, 0.55f, 0.1f, 1.0f));
  mesh_ = MakeLayer(gameObject(), "Nav Mesh", meshMaterial_.get());
  links_ = MakeLayer(gameObject(), "Nav Links", linkMaterial_.get());
}

void NavMeshDebugView::LateUpdate() {
  const Navigation& nav = gameObject().world().engine().Get<Navigation>();
  // The shown count starts at UINT64_MAX, so the first call builds even when nothing has been
  // baked yet.
  if (nav.tileBuilds() == shownBuilds_) return;
  shownBuilds_ = nav.tileBuilds();
  Rebuild();
}

void NavMeshDebugView::Rebuild() {
  const Navigation& nav = gameObject().world().engine().Get<Navigation>();
  std::vector<Vector3> points;
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Nav Mesh";
  nav.DebugTriangles(points);
  for (const Vector3& p : points) {
    // The index is taken before the vertex is added, so it names that vertex; points aren't shared
    // between triangles.
    mesh->indices.push_back(static_cast<uint32_t>(mesh->positions.size()));
    AddVertex(*mesh, p + Vector3(0, 0.04f, 0));  // clear of the ground it lies on
  }
  mesh->RecalculateBounds();
  auto links = std::make_shared<Mesh>();
  links->name = "Nav Links";
  nav.DebugLinks(points);
  // Points come in pairs, start then end; the bound also copes with an empty list.
  for (size_t i = 0; i + 1 < points.size(); i += 2) AddArc(*links, points[i], points[i + 1]);
  links->RecalculateBounds();
  if (MeshRenderer* r = mesh_.Get()) r->SetSharedMesh(std::move(mesh));
  if (MeshRenderer* r = links_.Get()) r->SetSharedMesh(std::move(links));
}

}  // namespace engine
