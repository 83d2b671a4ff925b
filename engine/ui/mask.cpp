/*
 * Exposes the mask's one setting, showMaskGraphic, to reflection.
 */
#include "engine/ui/mask.h"

#include "engine/content/reflector.h"

namespace engine::ui {

void Mask::Reflect(Reflector<Mask>& r) { r.Field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace engine::ui
