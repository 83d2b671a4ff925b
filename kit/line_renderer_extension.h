#pragma once
// A line's points as lists.
#include <vector>

#include "engine/render/line_renderer.h"

namespace KeltoExtension::LineRendererExtension {

// The points as the line holds them (in its own space unless it uses world space).
inline std::vector<engine::Vector3> GetPoints(const engine::LineRenderer& line) {
  return line.positions();
}

// The points' places in the world, whichever space the line keeps them in.
inline std::vector<engine::Vector3> ListPosition(const engine::LineRenderer& line) {
  std::vector<engine::Vector3> out;
  out.reserve(static_cast<size_t>(line.positionCount()));
  for (int i = 0; i < line.positionCount(); ++i) out.push_back(line.WorldPosition(i));
  return out;
}

}  // namespace KeltoExtension::LineRendererExtension
