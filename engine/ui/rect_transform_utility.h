#pragma once
// Screen points against rect transforms of screen-space canvases (no camera: world units are
// screen pixels).
#include "engine/core/math.h"

namespace engine::ui {

class RectTransform;

struct RectTransformUtility {
  // The point where the screen ray through `screenPoint` meets the rect's plane, in the rect's
  // local space (the pivot is the origin). False when the rect is seen edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 Vector2& local);
  // The same point in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 Vector3& world);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  // As above, trusting the layout to be current (the UI system's raycast right after laying
  // out).
  static bool ContainsScreenPointNoSync(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace engine::ui
