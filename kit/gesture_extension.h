#pragma once
// Touch queries over the current engine's input and UI.
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace KeltoExtension::GestureExtension {

// The finger's touch this frame, or null when that finger is not on the screen.
const engine::Touch* GetTouchByFingerID(int fingerId);
// Where the first touch is; the mouse pointer while no finger is down (a desktop has none).
engine::Vector2 TouchPosition();
// Whether any finger is on a UI element that catches pointers.
bool IsTouchOverUI();

}  // namespace KeltoExtension::GestureExtension
