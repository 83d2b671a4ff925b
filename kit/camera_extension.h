#pragma once
// Camera sizes against the screen, for scaling a view made for one screen shape to another.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace KeltoExtension {

// Which way a size ratio runs: width over height, or height over width.
enum class AutoSizeMatchType : int32_t { Width = 0, Height = 1 };

namespace CameraExtension {

// The screen the kit's views are laid out for.
inline constexpr engine::Vector2 kDefaultScreen{1920, 1080};

// Width and height the camera sees at its orthographic size, on the current screen.
engine::Vector2 GetSize(const engine::Camera& camera);
// Width over height of the current screen.
float GetCurrentRatio();
// Width over height of `screen`.
float GetDefaultRatio(engine::Vector2 screen = kDefaultScreen);
// The current screen's shape over `screen`'s: widths over heights for Width, heights over
// widths for Height. 1 on a screen of that shape.
float GetSizeRatioByScreen(AutoSizeMatchType match, engine::Vector2 screen = kDefaultScreen);

}  // namespace CameraExtension
}  // namespace KeltoExtension
