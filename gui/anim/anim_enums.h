#pragma once
// The axis and the side of the root a looping motion runs along.
#include <cstdint>

namespace KeltoExtension::GUI {

enum class AnimAxis : uint8_t { X = 0, Y = 1, Z = 2 };

// Where the root sits on the motion: at its start, its middle or its end.
enum class AnimPivot : uint8_t { Positive = 0, Center = 1, Negative = 2 };

}  // namespace KeltoExtension::GUI
