#pragma once
// How a root canvas's units map to screen pixels: a constant factor, or scaled so a layout made
// for a reference resolution fits any screen.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class CanvasScaler : public UiBehaviour {
 public:
  enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler() : UiBehaviour(kRoleNone) {}

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  // constant pixel size
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 matches width, 1 height, between blends logarithmically
  float referencePixelsPerUnit = 100;

  // Screen pixels per canvas unit for a screen of `screen` pixels.
  float ScaleFor(Vector2 screen) const;

  static void Reflect(Reflector<CanvasScaler>& r);
};

}  // namespace engine::ui
