/*
 * Turns a left-button click into onClick, through the same Press that code can call directly.
 */
#include "engine/ui/button.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"

namespace engine::ui {

void Button::Reflect(Reflector<Button>& r) { r.Base<Selectable>(); }

void Button::Press() {
  // Gated here so direct calls obey it too.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  Press();
}

}  // namespace engine::ui
