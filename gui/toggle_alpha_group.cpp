/*
 * Polls the keyboard every frame and switches the alpha of the canvas group on its own object.
 */
#include "gui/toggle_alpha_group.h"

#include "engine/core/engine.h"

namespace KeltoExtension::GUI {

void ToggleAlphaGroup::Start() { canvasGroup = GetComponent<engine::ui::CanvasGroup>(); }

void ToggleAlphaGroup::Update() {
  const engine::Input& input = engine::Engine::Current().input();
  if (!canvasGroup || !input.GetKey(engine::Key::U)) return;
  if (input.GetKeyDown(engine::Key::Alpha1)) canvasGroup->SetAlpha(0);
  // Tested last, so pressing both in one frame ends visible.
  if (input.GetKeyDown(engine::Key::Alpha2)) canvasGroup->SetAlpha(1);
}

}  // namespace KeltoExtension::GUI
