/*
 * Answers touch queries from the current engine's input, looked up on each call, and keeps no
 * state.
 */
#include "kit/gesture_extension.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace KeltoExtension::GestureExtension {

const engine::Touch* GetTouchByFingerID(int fingerId) {
  return engine::Engine::Current().input().FindTouch(fingerId);
}

engine::Vector2 TouchPosition() {
  const engine::Input& input = engine::Engine::Current().input();
  return input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
}

// With no touches or no UI system the answer is false, even if the mouse is over a button.
bool IsTouchOverUI() {
  engine::Engine& engine = engine::Engine::Current();
  const engine::ui::UiSystem* ui = engine.Find<engine::ui::UiSystem>();
  if (!ui) return false;
  for (const engine::Touch& t : engine.input().touches())
    if (ui->IsPointerOverGameObject(t.fingerId)) return true;
  return false;
}

}  // namespace KeltoExtension::GestureExtension
