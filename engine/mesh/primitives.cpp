/*
 * Generates the built-in shapes from four helpers that append vertices and indices to a mesh: flat
 * quads, flat triangles, surfaces of revolution and discs. Each helper offsets its indices by the
 * vertices already present, so pieces can be added in sequence. Pieces don't share vertices, which
 * keeps the edges between them sharp. Finish then sets the name and bounds.
 */
#include <cmath>

#include "engine/mesh/mesh.h"

namespace engine::primitives {
namespace {

constexpr float kPi = 3.14159265358979f;

// A flat quad from its four corners in counter-clockwise order seen from outside.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  // Taken from the first three corners, so the fourth must lie in their plane, and the corner
  // order decides which way the face points.
  const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
  const auto base = static_cast<uint32_t>(m.positions.size());
  const Vector3 corners[4] = {a, b, c, d};
  const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    m.positions.push_back(corners[i]);
    m.normals.push_back(n);
    m.uvs.push_back(uv[i]);
  }
  // Two triangles along the a-c diagonal, both keeping the order of the corners.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

void AddTriangle(Mesh& m, Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
  const auto base = static_cast<uint32_t>(m.positions.size());
  const Vector3 corners[3] = {a, b, c};
  const glm::vec2 uv[3] = {{0, 0}, {1, 0}, {0, 1}};
  for (int i = 0; i < 3; ++i) {
    m.positions.push_back(corners[i]);
    m.normals.push_back(n);
    m.uvs.push_back(uv[i]);
  }
  for (uint32_t i = 0; i < 3; ++i) m.indices.push_back(base + i);
}

Mesh Finish(Mesh m, const char* name) {
  m.name = name;
  m.RecalculateBounds();
  return m;
}

// A surface of revolution around y: `profile(t)` gives (radius, y, normal radial, normal y) for
// t in [0, 1] from bottom to top.
template <class Profile>
void AddRevolution(Mesh& m, int segments, int steps, Profile profile) {
  // Lays steps + 1 rings of segments + 1 vertices, then joins neighbouring rings with two
  // triangles per cell.
  const auto base = static_cast<uint32_t>(m.positions.size());
  for (int j = 0; j <= steps; ++j) {
    const float t = static_cast<float>(j) / static_cast<float>(steps);
    const glm::vec4 p = profile(t);
    // `<=` repeats the first vertex of the ring with u = 1. Without that copy the last cell would
    // run the texture backwards from nearly 1 to 0.
    for (int i = 0; i <= segments; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(segments);
      // Angle 0 points along +z and grows towards +x.
      const float a = u * 2 * kPi;
      const float s = std::sin(a), c = std::cos(a);
      m.positions.emplace_back(p.x * s, p.y, p.x * c);
      m.normals.push_back(glm::normalize(Vector3(p.z * s, p.w, p.z * c)));
      m.uvs.emplace_back(u, t);
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (uint32_t j = 0; j < static_cast<uint32_t>(steps); ++j) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
      // With base 0 and 4 segments a row is 5 long, so j = 1, i = 2 gives a = 7, b = 8, c = 12, d
      // = 13: a and b on the lower ring, c and d right above them.
      const uint32_t a = base + j * row + i, b = a + 1, c = a + row, d = c + 1;
      for (uint32_t k : {a, b, d, a, d, c}) m.indices.push_back(k);
    }
  }
}

// The disc has its own rim vertices, since their normals point along y and not outwards like those
// of the side.
void AddDisc(Mesh& m, int segments, float radius, float y, bool up) {
  const auto centre = static_cast<uint32_t>(m.positions.size());
  const Vector3 n(0, up ? 1 : -1, 0);
  m.positions.emplace_back(0, y, 0);
  m.normals.push_back(n);
  m.uvs.emplace_back(0.5f, 0.5f);
  for (int i = 0; i <= segments; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(segments) * 2 * kPi;
    m.positions.emplace_back(radius * std::sin(a), y, radius * std::cos(a));
    m.normals.push_back(n);
    m.uvs.emplace_back(0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a));
  }
  for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
    const uint32_t a = centre + 1 + i, b = a + 1;
    // The rim runs from +z to +x, which is counter-clockwise seen from above; a disc facing down
    // needs the other order.
    if (up) {
      for (uint32_t k : {centre, a, b}) m.indices.push_back(k);
    } else {
      for (uint32_t k : {centre, b, a}) m.indices.push_back(k);
    }
  }
}

}  // namespace

// Four vertices per face, 24 in all, because each corner needs three different normals.
Mesh Box() {
  Mesh m;
  const float h = 0.5f;
  AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // +z
  AddQuad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});  // -z
  AddQuad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});      // +x
  AddQuad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});  // -x
  AddQuad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});      // +y
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // -y
  return Finish(std::move(m), "Box");
}

Mesh Sphere(int segments, int rings) {
  Mesh m;
  // Latitude runs from -90 to 90 degrees; t = 0.5 gives radius 0.5 at y = 0. At the poles the
  // radius shrinks to about 0, but the normal keeps its y part and can still be normalized.
  AddRevolution(m, segments, rings, [](float t) {
    const float a = (t - 0.5f) * kPi;  // latitude
    return glm::vec4(0.5f * std::cos(a), 0.5f * std::sin(a), std::cos(a), std::sin(a));
  });
  return Finish(std::move(m), "Sphere");
}

Mesh Capsule(int segments, int rings) {
  Mesh m;
  // Bottom cap, cylinder, top cap as one profile: rings steps per cap and one for the side.
  const int steps = 2 * rings + 1;
  AddRevolution(m, segments, steps, [rings, steps](float t) {
    // With 8 rings there are 17 steps: s from 0 to 8 is the bottom cap, 8 to 9 the side, 9 to 17
    // the top cap. The branches agree at 8 and 9, so rounding in s does no harm there. `rings`
    // must be at least 1.
    const float s = t * static_cast<float>(steps);
    const float r = static_cast<float>(rings);
    if (s <= r) {
      const float a = (s / r - 1) * kPi / 2;
      return glm::vec4(0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a), std::cos(a), std::sin(a));
    }
    if (s >= r + 1) {
      const float a = (s - r - 1) / r * kPi / 2;
      return glm::vec4(0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a), std::cos(a), std::sin(a));
    }
    return glm::vec4(0.5f, -0.5f + (s - r), 1, 0);
  });
  return Finish(std::move(m), "Capsule");
}

Mesh Cylinder(int segments) {
  Mesh m;
  // A single step is enough for a straight side: y goes from -1 to 1 at a constant radius.
  AddRevolution(m, segments, 1, [](float t) { return glm::vec4(0.5f, t * 2 - 1, 1, 0); });
  AddDisc(m, segments, 0.5f, 1, true);
  AddDisc(m, segments, 0.5f, -1, false);
  return Finish(std::move(m), "Cylinder");
}

Mesh Plane() {
  Mesh m;
  AddQuad(m, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5});
  for (glm::vec2& uv : m.uvs) uv *= 10.0f;  // one texture repeat per unit
  return Finish(std::move(m), "Plane");
}

Mesh Quad() {
  Mesh m;
  // Starts at +x, which is the left side for a viewer at -z, so u grows to that viewer's right.
  AddQuad(m, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
  return Finish(std::move(m), "Quad");
}

Mesh Ramp() {
  Mesh m;
  const float h = 0.5f;
  // Floor at y = -h from z = -h to z = h; the top edge is at z = h, y = h.
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom
  AddQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back wall (+z)
  // Rises 1 over a depth of 1, so its normal is about (0, 0.707, -0.707).
  AddQuad(m, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});    // slope
  AddTriangle(m, {h, -h, -h}, {h, h, h}, {h, -h, h});              // +x side
  AddTriangle(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h});           // -x side
  return Finish(std::move(m), "Ramp");
}

}  // namespace engine::primitives
