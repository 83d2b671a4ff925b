#pragma once
#include <algorithm>

#include "engine/core/random.h"

namespace KeltoExtension::RandomExtension {

// The chance rule: true when a uniform draw in [0, 1] is below `ratio` clamped to
// [0.0001, 1], so even a zero ratio happens once in a long while.
inline bool Bool(float ratio) {
  return engine::Random::Shared().Value() < std::clamp(ratio, 0.0001f, 1.0f);
}

}  // namespace KeltoExtension::RandomExtension
