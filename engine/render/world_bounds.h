#pragma once
// The world box around a local box carried through a transform (its eight corners, moved).
#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace engine {

inline Bounds WorldBounds(const Vector3& localMin, const Vector3& localMax, const Matrix4& m) {
  const Vector3 centre = Vector3(m * Vector4((localMin + localMax) * 0.5f, 1));
  const glm::mat3 abs3(glm::abs(Vector3(m[0])), glm::abs(Vector3(m[1])), glm::abs(Vector3(m[2])));
  const Vector3 half = abs3 * ((localMax - localMin) * 0.5f);
  return {centre - half, centre + half};
}

}  // namespace engine
