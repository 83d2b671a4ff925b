#pragma once
// The on-screen stick: a background ring with a handle inside. A finger's offset from the
// ring's centre, in units of its radius, becomes the input: each axis in -1..1, zero inside the
// dead zone, never longer than 1. Axis options lock it to one axis; snapping turns an axis into
// -1, 0 or 1 by the direction's angle.
//
// The ring's pivot is its centre and its scale 1, so local units are the parent's units.
#include <cstdint>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Camera;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace engine

enum class AxisOptions : uint8_t { Both, Horizontal, Vertical };

class Joystick : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IInitializePotentialDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IPointerUpHandler {
 public:
  float handleRange = 1;  // how far the handle travels, in radii
  float deadZone = 0;     // input shorter than this reads zero
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  engine::Ref<engine::ui::RectTransform> background;
  engine::Ref<engine::ui::RectTransform> handle;

  // Raised on pointer down; derived sticks raise it through RaisePointerDown.
  engine::Event<> onPointerDown;

  float Horizontal() const {
    return snapX ? SnapFloat(input_.x, AxisOptions::Horizontal) : input_.x;
  }
  float Vertical() const { return snapY ? SnapFloat(input_.y, AxisOptions::Vertical) : input_.y; }
  engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }
  engine::Vector2 input() const { return input_; }
  // The finger that holds it, or kNoPointer.
  static constexpr int kNoPointer = -1000;
  int pointerId() const { return pointerId_; }

  // Finds the canvas and rests the handle; safe to run again (the zone runs it on switching).
  virtual void SetUp();
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnInitializePotentialDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

  void Start() override;
  static void Reflect(engine::Reflector<Joystick>& r);

 protected:
  // `magnitude` in radii, `normalised` the direction, `radius` in the ring's units.
  virtual void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                           engine::Camera* cam);
  float SnapFloat(float value, AxisOptions snapAxis) const;
  // A screen point as an anchored position inside this stick's own rectangle.
  engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const;
  void RaisePointerDown() { onPointerDown.Invoke(); }
  void ResetInput();

  engine::Vector2 input_{0, 0};
  engine::Ref<engine::ui::Canvas> canvas_;
  engine::Ref<engine::ui::RectTransform> baseRect_;
  int pointerId_ = kNoPointer;
  bool setUp_ = false;
};

// A stick that stays where it is authored.
class FixedJoystick : public Joystick {
 public:
  static void Reflect(engine::Reflector<FixedJoystick>& r) { r.template Base<Joystick>(); }
};
