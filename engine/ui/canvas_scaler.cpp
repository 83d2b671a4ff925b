/*
 * Computes screen pixels per canvas unit, either as the fixed scaleFactor or from the screen's
 * ratio to the reference resolution.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/content/reflector.h"

namespace engine::ui {

void CanvasScaler::Reflect(Reflector<CanvasScaler>& r) {
  r.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // The divisions and logarithms below need positive sizes.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return 1;
  const float sx = screen.x / referenceResolution.x;
  const float sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    // The smaller ratio keeps the whole reference area on screen: 1600x600 against 800x600 gives
    // 1, where Shrink gives 2.
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending in log space makes a half match the geometric mean of the two scales.
  const float match = math::Clamp01(matchWidthOrHeight);
  // With ratios 2 and 1 and match 0.5, the logs 1 and 0 blend to 0.5, giving about 1.41.
  return std::exp2(math::Lerp(std::log2(sx), std::log2(sy), match));
}

}  // namespace engine::ui
