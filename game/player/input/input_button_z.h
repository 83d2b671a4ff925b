#pragma once
// A hold-button of the play screen ("Up", "Down", "Jump"): it shrinks while held and keeps the
// input manager's entry of its ID up to date (held each frame; down and up on the pointer
// events, so a tap within one frame still counts).
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

class InputButtonZ : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler {
 public:
  std::string ID;
  float pressedScale = 0.9f;
  float scaleTime = 0.08f;  // real seconds

  bool IsPressed() const { return pointersDown_ > 0; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  static void Reflect(engine::Reflector<InputButtonZ>& r);

 private:
  void ScaleTo(float factor);

  int pointersDown_ = 0;  // several fingers may hold one button
  engine::Vector3 baseScale_{1, 1, 1};
  engine::Tween scaleTween_;
};
