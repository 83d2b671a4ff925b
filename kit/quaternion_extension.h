#pragma once
#include "engine/core/math.h"

namespace KeltoExtension::QuaternionExtension {

// Normalised linear blend along the shorter arc; t is clamped to [0, 1].
engine::Quaternion Lerp(const engine::Quaternion& from, const engine::Quaternion& to, float t);

}  // namespace KeltoExtension::QuaternionExtension
