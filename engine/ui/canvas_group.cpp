/*
 * Exposes the group's settings to the reflector, publishing the private alpha_ as "alpha" beside
 * the three public flags.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/reflector.h"

namespace engine::ui {

void CanvasGroup::Reflect(Reflector<CanvasGroup>& r) {
  r.Field("alpha", &CanvasGroup::alpha_)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine::ui
