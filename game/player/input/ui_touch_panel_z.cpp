#include "game/player/input/ui_touch_panel_z.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

using engine::Vector2;
using engine::Vector3;
using engine::ui::PointerEventData;

void UITouchPanelZ::Reflect(engine::Reflector<UITouchPanelZ>&) {}

void UITouchPanelZ::Awake() {
  // A finger lifted while the app was away never reports its release.
  engine::Application& app = engine::Application::Current();
  Listen(app.focusChanged, [](bool) { isTouched = false; });
  Listen(app.pauseChanged, [](bool) { isTouched = false; });
}

Vector3 UITouchPanelZ::FingerPosition(int fingerId) const {
  const engine::Input& input = gameObject().world().engine().input();
  if (const engine::Touch* touch = input.FindTouch(fingerId))
    return {touch->position.x, touch->position.y, 0};
  // Mouse pointers -1, -2, -3 follow the mouse while their button is held.
  if (fingerId < 0 && fingerId >= -3 && input.GetMouseButton(-fingerId - 1)) {
    const Vector2 p = input.mousePosition();
    return {p.x, p.y, 0};
  }
  return {0, 0, 0};
}

void UITouchPanelZ::OnPointerDown(PointerEventData& data) {
  resetTouch = true;
  isTouched = true;
  ++touchGeneration_;
  touchedPanel_ = this;
  touchedFingerID = data.pointerId;
  lastTouchPosition = FingerPosition(touchedFingerID);
}

void UITouchPanelZ::Update() {
  if (!isTouched || touchedPanel_.Get() != this) return;
  const Vector3 now = FingerPosition(touchedFingerID);
  if (now == lastTouchPosition) return;
  const Vector3 delta = now - lastTouchPosition;
  lastTouchPosition = now;
  if (resetTouch) {
    resetTouch = false;
    return;
  }
  OnChangeInput.Invoke({delta.x, delta.y});
}

void UITouchPanelZ::OnPointerUp(PointerEventData& data) {
  if (data.pointerId == touchedFingerID) isTouched = false;
}

void UITouchPanelZ::OnDisable() {
  if (!isTouched || touchedPanel_.Get() != this || !engine::Engine::HasCurrent()) return;
  // The engine owns the wait: this panel's own tasks stop with it.
  engine::Engine::Current().tasks().Start(nullptr, ReleaseAfterHide(touchGeneration_));
}

engine::Task UITouchPanelZ::ReleaseAfterHide(int generation) {
  co_await engine::WaitRealtime(0.1f);
  if (generation == touchGeneration_) isTouched = false;
}
