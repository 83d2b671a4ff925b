#include "game/player/input/ui_touch_panel_z.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

using engine::Vector2;
using engine::Vector3;
using engine::ui::PointerEventData;

void UITouchPanelZ::Reflect(engine::Reflector<UITouchPanelZ>&) {}

bool& UITouchPanelZ::isTouched() {
  return engine::Engine::Current().Get<TouchPanelDrag>().isTouched;
}

TouchPanelDrag& UITouchPanelZ::Drag() const {
  return gameObject().world().engine().Get<TouchPanelDrag>();
}

void UITouchPanelZ::Awake() {
  // A finger lifted while the app was away never reports its release.
  engine::Application& app = engine::Application::Current();
  Listen(app.focusChanged, [this](bool) { Drag().isTouched = false; });
  Listen(app.pauseChanged, [this](bool) { Drag().isTouched = false; });
}

// Real touches are looked up first; pointer -2 then maps to mouse button -(-2) - 1 = 1.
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
  TouchPanelDrag& drag = Drag();
  drag.isTouched = true;
  ++drag.generation;
  drag.panel = this;
  touchedFingerID = data.pointerId;
  lastTouchPosition = FingerPosition(touchedFingerID);
}

void UITouchPanelZ::Update() {
  const TouchPanelDrag& drag = Drag();
  if (!drag.isTouched || drag.panel.Get() != this) return;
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
  if (data.pointerId == touchedFingerID) Drag().isTouched = false;
}

void UITouchPanelZ::OnDisable() {
  TouchPanelDrag& drag = Drag();
  if (!drag.isTouched || drag.panel.Get() != this) return;
  // The engine owns the wait: this panel's own tasks stop with it.
  gameObject().world().engine().tasks().Start(nullptr, ReleaseAfterHide(&drag, drag.generation));
}

// The drag belongs to the engine that runs this task, so it outlives the wait.
engine::Task UITouchPanelZ::ReleaseAfterHide(TouchPanelDrag* drag, int generation) {
  co_await engine::WaitRealtime(0.1f);
  if (generation == drag->generation) drag->isTouched = false;
}
