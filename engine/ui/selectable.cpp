/*
 * Turns pointer events and the interactable flags into a selection state, and the state into a
 * tint on the target graphic. The pointer handlers only count presses and entries; the colour
 * changes in UpdateTransition, which stores the groups' permission, derives the state and advances
 * the fade. IsInteractable walks the hierarchy on the spot, while currentSelectionState relies on
 * the permission stored by the last UpdateTransition.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void ColorBlock::Reflect(Reflector<ColorBlock>& r) {
  r.Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Reflect(Reflector<Selectable>& r) {
  r.Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
    // A disabled group has no say, and its ignoreParentGroups doesn't end the walk either.
    if (!g || !g->isActiveAndEnabled()) continue;
    if (!g->interactable) return false;
    // Checked after the group's own flag, so such a group can still block its children but shields
    // them from the groups above.
    if (g->ignoreParentGroups) break;
  }
  return true;
}

// The order is the priority: disabled hides a press, and a press hides the highlight. A finger
// that slides off while held gives Normal, and Pressed again when it returns.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!interactable || !groupsAllow_) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (IsHighlighted()) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button == PointerButton::Left) ++pointersDown_;
}

void Selectable::OnPointerUp(PointerEventData& data) {
  // An up may arrive after OnDisable has cleared the count, so it must not go below zero.
  if (data.button == PointerButton::Left) pointersDown_ = std::max(0, pointersDown_ - 1);
}

void Selectable::OnPointerEnter(PointerEventData&) { ++pointersInside_; }

void Selectable::OnPointerExit(PointerEventData&) {
  pointersInside_ = std::max(0, pointersInside_ - 1);
}

// Forgets held pointers and removes the tint. Clearing tintStarted_ makes the next state after
// enabling show at once.
void Selectable::OnDisable() {
  pointersDown_ = 0;
  pointersInside_ = 0;
  tintStarted_ = false;
  if (transition == Transition::ColorTint)
    if (Graphic* g = targetGraphic.Get()) g->SetTint(Color::White());
}

Color Selectable::TargetTint(SelectionState s) const {
  Color c = colors.normalColor;
  switch (s) {
    case SelectionState::Highlighted:
      c = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors.disabledColor;
      break;
    case SelectionState::Normal:
      break;
  }
  const float m = colors.colorMultiplier;
  // The multiplier scales alpha too: a disabled alpha of 0.5 with multiplier 2 becomes 1.
  return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::UpdateTransition(float realDelta, bool groupsAllow) {
  groupsAllow_ = groupsAllow;
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  const Color want = TargetTint(currentSelectionState());
  if (!tintStarted_) {
    // The first state shows at once, not faded in from white.
    tintStarted_ = true;
    tintFrom_ = tintTo_ = want;
    tintTime_ = colors.fadeDuration;
  } else if (want != tintTo_) {
    // Starts from the colour now on screen, so a fade interrupted halfway turns without a jump.
    tintFrom_ = g->tint();
    tintTo_ = want;
    tintTime_ = 0;
  }
  tintTime_ += realDelta;
  // A zero duration switches at once and avoids the division; with 0.1, a frame of 0.025 covers a
  // quarter of the fade.
  const float t = colors.fadeDuration > 0 ? math::Clamp01(tintTime_ / colors.fadeDuration) : 1.0f;
  g->SetTint(math::Lerp(tintFrom_, tintTo_, t));
}

}  // namespace engine::ui
