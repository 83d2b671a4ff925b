#pragma once
// Lays the children of a transform out along one local axis at a fixed spacing.
#include <cstdint>

#include "engine/core/transform.h"

namespace KeltoExtension {

// Where the row sits against 0: starts there, is centred on it, or ends there.
enum class SortAnchor : int32_t { First = 0, Middle = 1, Last = 2 };
enum class SortAxis : int32_t { X = 0, Y = 1, Z = 2 };

namespace SortExtension {

// Sets only that axis of each child's local position, in sibling order.
void SortChildren(engine::Transform& parent, SortAxis axis, float spacing, SortAnchor anchor);

}  // namespace SortExtension
}  // namespace KeltoExtension
