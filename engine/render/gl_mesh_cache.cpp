/*
 * Uploads meshes to GL and works out whether their surface is closed. Get finds a copy by the
 * mesh's address and checks it against a weak pointer; Sweep drops the copies of meshes that have
 * died. An entry does not release its GL names by itself, so Free must come before erasing or
 * refilling it, and Get, Sweep and the destructor need the GL context current.
 */
#include "engine/render/gl_mesh_cache.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace engine {

bool IsClosed(const Mesh& mesh) {
  const size_t n = mesh.positions.size();
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
  // Weld on a grid far finer than any feature, so sin/cos round-off along a seam still meets.
  const Vector3 size = mesh.boundsMax - mesh.boundsMin;
  // A mesh 2 units across gets cells of 0.00002; the 1e-6 floor keeps a mesh of no size from
  // dividing by zero.
  const float cell = std::max({size.x, size.y, size.z, 1e-6f}) * 1e-5f;
  using Key = std::tuple<long, long, long>;
  std::vector<std::pair<Key, uint32_t>> cells(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Vector3 q = (mesh.positions[i] - mesh.boundsMin) / cell;
    cells[i] = {{std::lround(q.x), std::lround(q.y), std::lround(q.z)}, i};
  }
  std::sort(cells.begin(), cells.end());
  std::vector<uint32_t> weld(n);
  uint32_t id = 0;
  for (size_t i = 0; i < n; ++i) {
    // Sorting put equal cells side by side, so the id grows only where the cell changes and
    // vertices in one cell share it.
    if (i > 0 && cells[i].first != cells[i - 1].first) ++id;
    weld[cells[i].second] = id;
  }
  std::vector<std::pair<uint32_t, uint32_t>> edges;
  edges.reserve(mesh.indices.size());
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    uint32_t v[3];
    for (int k = 0; k < 3; ++k) {
      const uint32_t index = mesh.indices[t + static_cast<size_t>(k)];
      if (index >= n) return false;
      v[k] = weld[index];
    }
    if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) continue;  // collapsed, as at a pole
    for (int k = 0; k < 3; ++k) edges.emplace_back(v[k], v[(k + 1) % 3]);
  }
  std::sort(edges.begin(), edges.end());
  // Each directed edge once, and its reverse from the neighbour.
  if (std::adjacent_find(edges.begin(), edges.end()) != edges.end()) return false;
  // A lone triangle has 0-1 but no 1-0 and fails; a tetrahedron's 12 directed edges pair up into
  // 6.
  return std::all_of(edges.begin(), edges.end(), [&](const auto& e) {
    return std::binary_search(edges.begin(), edges.end(), std::make_pair(e.second, e.first));
  });
}

GlMeshCache::~GlMeshCache() {
  for (auto& [key, e] : entries_) Free(e.gl);
}

void GlMeshCache::Free(GlMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ebo);
  m = {};
}

GlMesh GlMeshCache::Upload(const Mesh& mesh) {
  // Interleaved position, normal, uv.
  std::vector<float> data;
  data.reserve(mesh.positions.size() * 8);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vector3 p = mesh.positions[i];
    const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
    const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  GlMesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ebo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it must still be bound here; draws then need only
  // the vao.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  // 32 bytes a vertex: position at 0, normal at 12, uv at 24.
  constexpr GLsizei kStride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(mesh.indices.size());
  m.closed = IsClosed(mesh);
  return m;
}

// A mesh changed in place keeps its old copy, as only its identity is checked. The reference
// outlives later inserts, which do not move map entries, but not a Sweep that erases its entry.
const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, fresh] = entries_.try_emplace(mesh.get());
  Entry& e = it->second;
  // A dead mesh locks to null, which differs from the caller's pointer, so its GL names are freed
  // before the entry is refilled.
  if (!fresh && e.mesh.lock() != mesh) {
    Free(e.gl);
    fresh = true;
  }
  if (fresh) {
    e.mesh = mesh;
    e.gl = Upload(*mesh);
  }
  return e.gl;
}

void GlMeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second.gl);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
