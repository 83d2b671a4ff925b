/*
 * Answers a UI raycast with true outside this component's rectangle and false inside it, noting
 * the last answer in the engine's TutorialZone system.
 */
#include "kit/tutorial_hole_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace KeltoExtension {

bool& TutorialHoleController::IsInTutorialZone() {
  return engine::Engine::Current().Get<TutorialZone>().inside;
}

bool TutorialHoleController::IsRaycastLocationValid(engine::Vector2 screenPoint) {
  if (!isActiveAndEnabled()) {
    // Cleared so that a true left from before disabling does not linger.
    IsInTutorialZone() = false;
    return true;
  }
  if (!rect_) rect_ = GetComponent<engine::ui::RectTransform>();
  const bool inside =
      rect_ && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*rect_, screenPoint);
  IsInTutorialZone() = inside;
  return !inside;
}

}  // namespace KeltoExtension
