#pragma once
// A control that raises onClick when pressed and released over it with the left button or a
// finger. Listeners are the engine's Event: keep the Subscription (or use Component::Listen),
// and Clear() removes them all.
//
//   Listen(button->onClick, [this] { Open(); });
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // Raises onClick when the button is active and interactable, as a click would.
  void Press();

  static void Reflect(Reflector<Button>& r);
};

}  // namespace engine::ui
