#pragma once
#include <ranges>

#include "engine/core/math.h"

namespace KeltoExtension::Vector2Extension {

// A lazy view of 2D points as 3D points with z 0; the points must outlive it.
template <std::ranges::viewable_range R>
auto IEnumerableVector3(R&& points) {
  return std::views::transform(std::forward<R>(points), [](const engine::Vector2& p) {
    return engine::Vector3(p.x, p.y, 0);
  });
}

}  // namespace KeltoExtension::Vector2Extension
