/*
 * Chooses the canvas scaler's match value as the object wakes, from the screen size at that
 * moment.
 */
#include "gui/auto_match_canvas.h"

#include "engine/content/reflector.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_system.h"

namespace KeltoExtension::GUI {

float AutoMatchCanvas::MatchFor(engine::Vector2 screen) const {
  if (screen.y <= 0 || defaultHeight <= 0) return 0;
  // With 720 by 1280 (0.5625), a 1536 by 2048 screen (0.75) gives 1; an equal aspect gives 0.
  return screen.x / screen.y > defaultWidth / defaultHeight ? 1.f : 0.f;
}

void AutoMatchCanvas::Awake() {
  if (auto* scaler = GetComponent<engine::ui::CanvasScaler>())
    scaler->matchWidthOrHeight = MatchFor(engine::ui::UiSystem::Current().screenSize());
}

void AutoMatchCanvas::Reflect(engine::Reflector<AutoMatchCanvas>& r) {
  r.Field("defaultWidth", &AutoMatchCanvas::defaultWidth)
      .Field("defaultHeight", &AutoMatchCanvas::defaultHeight);
}

}  // namespace KeltoExtension::GUI
