#pragma once
// One pointer as the event system tracks it: a finger (pointerId = finger id) or a mouse button
// (pointerId -1 left, -2 right, -3 middle). Handlers receive it with every pointer event.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

enum class PointerButton : uint8_t { Left, Right, Middle };

inline constexpr int kMouseLeftPointerId = -1;
inline constexpr int kMouseRightPointerId = -2;
inline constexpr int kMouseMiddlePointerId = -3;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Vector2 screenPosition{0, 0};
  int sortingOrder = 0;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vector2 position{0, 0};       // screen pixels, origin bottom-left
  Vector2 delta{0, 0};          // since the previous frame
  Vector2 pressPosition{0, 0};  // where the press began
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // innermost object the pointer is over
  Ref<GameObject> pointerPress;     // took the press; gets up and click
  Ref<GameObject> rawPointerPress;  // what was hit at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;  // gets the drag events
  std::vector<Ref<GameObject>> hovered;
  int clickCount = 0;
  float clickTime = 0;  // real time of the last press
  bool dragging = false;
  bool eligibleForClick = false;
  // A potential drag handler may clear it to start dragging at the first move (sliders).
  bool useDragThreshold = true;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
