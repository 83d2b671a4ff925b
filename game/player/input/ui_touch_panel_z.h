#pragma once
// The camera drag area: while a finger that went down here stays on the screen, each frame's
// movement of that finger goes out on OnChangeInput in pixels. The first movement after the
// press is swallowed, so touching the panel never jerks the view.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/core/task.h"
#include "engine/ui/event_handlers.h"

class UITouchPanelZ;

// The camera drag of one engine: one at a time, for the whole game.
struct TouchPanelDrag final : engine::System {
  bool isTouched = false;
  int generation = 0;  // a later touch outlives an earlier hide's release
  engine::Ref<UITouchPanelZ> panel;  // the panel that reads the finger
};

class UITouchPanelZ : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler {
 public:
  // A finger is dragging the camera (in the current engine).
  static bool& isTouched();
  static inline engine::Event<engine::Vector2> OnChangeInput;

  engine::Vector3 lastTouchPosition{0, 0, 0};
  bool resetTouch = false;
  int touchedFingerID = 0;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  static void Reflect(engine::Reflector<UITouchPanelZ>& r);

 private:
  // Where the finger is now; the origin once it has left the screen.
  engine::Vector3 FingerPosition(int fingerId) const;
  TouchPanelDrag& Drag() const;
  static engine::Task ReleaseAfterHide(TouchPanelDrag* drag, int generation);
};
