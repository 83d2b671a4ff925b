/*
 * Stores the ribbon's points and derives world positions, colours and bounds from them. Points are
 * kept as given; WorldPosition applies the object's matrix on each read, so local points follow a
 * moving object without being rewritten, and bounds() is built on it.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // A negative count empties the line; cast unclamped, -1 would become a huge size.
  positions_.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)]
                                               : Vector3(0);
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

Vector3 LineRenderer::WorldPosition(int index) const {
  const Vector3 p = GetPosition(index);
  return useWorldSpace ? p : Vector3(transform().localToWorldMatrix() * Vector4(p, 1));
}

Color LineRenderer::ColorAt(float t) const {
  return {startColor.r + (endColor.r - startColor.r) * t,
          startColor.g + (endColor.g - startColor.g) * t,
          startColor.b + (endColor.b - startColor.b) * t,
          startColor.a + (endColor.a - startColor.a) * t};
}

Bounds LineRenderer::bounds() const {
  // WorldPosition(0) would give the fallback origin here, so an empty line reports a zero-size box
  // at its object instead.
  if (positions_.empty()) {
    const Vector3 at = transform().position();
    return {at, at};
  }
  Vector3 lo = WorldPosition(0), hi = lo;
  for (int i = 1; i < positionCount(); ++i) {
    const Vector3 p = WorldPosition(i);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The ribbon may turn any way towards the camera.
  const Vector3 pad(std::max(startWidth, endWidth) * 0.5f);
  return {lo - pad, hi + pad};
}

}  // namespace engine
