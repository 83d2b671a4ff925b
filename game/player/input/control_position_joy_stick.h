#pragma once
// The joystick's touch zone: the stick jumps to where a finger lands in the zone, and each frame
// the move input (keyboard first, then a scripted stick, then the joystick) goes out on
// OnChangeMoveInput, zero included, so releasing stops the character at once.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Camera;
class GameObject;
namespace ui {
class Canvas;
class EventSystem;
class RectTransform;
}  // namespace ui
}  // namespace engine
class Joystick;

class ControlPositionJoyStick : public engine::Component,
                                public engine::ui::IPointerDownHandler,
                                public engine::ui::IInitializePotentialDragHandler,
                                public engine::ui::IDragHandler,
                                public engine::ui::IPointerUpHandler {
 public:
  engine::Ref<Joystick> _mJoyStick;
  bool disableWhenNotUse = true;
  engine::Ref<engine::GameObject> tutorial;
  engine::Ref<engine::ui::RectTransform> JoyStickParent;
  engine::Ref<engine::ui::RectTransform> JoyStickRect;
  engine::Ref<engine::ui::EventSystem> eventSystem;
  engine::Ref<engine::ui::Canvas> _mCanvas;
  engine::Ref<engine::ui::RectTransform> _mCanvasRect;
  engine::Ref<engine::Camera> _mCamera;

  static inline engine::Event<engine::Vector2> OnChangeMoveInput;
  static inline engine::Event<> OnStartTouch;

  void SetMainJoyStick(Joystick* joystick);
  // The screen point as a local point of `parent` (its pivot is the origin). Our canvases are
  // screen-space overlays, so no camera takes part.
  engine::Vector2 GetAnchorPos(const engine::ui::RectTransform& parent,
                               engine::Vector2 screenPos) const;
  // The input this frame's event carries.
  engine::Vector2 MoveInput() const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnInitializePotentialDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  static void Reflect(engine::Reflector<ControlPositionJoyStick>& r);

 private:
  // The stick back at rest, shown or hidden by disableWhenNotUse.
  void Release();
  void ShowJoystick(bool show);
};
