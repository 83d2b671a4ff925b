/*
 * Derives a mesh's bounding box and vertex normals from its positions and triangle indices.
 */
#include "engine/mesh/mesh.h"

#include <algorithm>

namespace engine {

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    boundsMin = boundsMax = Vector3(0);
    return;
  }
  // Starting from a real point keeps the origin out of boxes that don't contain it.
  boundsMin = boundsMax = positions[0];
  for (const Vector3& p : positions) {
    boundsMin = glm::min(boundsMin, p);
    boundsMax = glm::max(boundsMax, p);
  }
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vector3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vector3& a = positions[indices[i]];
    const Vector3& b = positions[indices[i + 1]];
    const Vector3& c = positions[indices[i + 2]];
    const Vector3 n = glm::cross(b - a, c - a);  // area-weighted
    for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
  }
  for (Vector3& n : normals) {
    const float len = glm::length(n);
    // Vertices without a usable triangle sum to about zero and get straight up.
    n = len > 1e-12f ? n / len : Vector3(0, 1, 0);
  }
}

}  // namespace engine
