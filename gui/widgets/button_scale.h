#pragma once
// A button that shrinks while held and plays the click sound, so every press is felt.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/button.h"

namespace KeltoExtension::GUI {

class ButtonScale : public engine::ui::Button {
 public:
  bool muteClickSound = false;
  bool isPressed = false;
  float zoomInScale = 0.9f;
  float zoomSpeed = 0.5f;
  std::function<void()> OnPointerDownCallback;
  // Every click of every scaled button, with its object's name (tutorials, analytics).
  static inline engine::Event<std::string> OnClickButtonCallback;

  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnDisable() override;
  void LateUpdate() override;

  static void Reflect(engine::Reflector<ButtonScale>& r);
};

}  // namespace KeltoExtension::GUI
