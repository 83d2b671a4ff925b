/*
 * Holds an on/off state, shows it as the alpha of a graphic and keeps it in step with an optional
 * group. Clicks and setters meet in Set, which asks the group's rules first, then changes the
 * state, tells the group, redraws and notifies. registeredIn_ remembers the group that was joined,
 * so leaving goes to that same one.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void Toggle::Reflect(Reflector<Toggle>& r) {
  r.Base<Selectable>();
  r.Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(*this);
    registeredIn_ = g;
    // A toggle that starts on has to announce itself, since no Set call will.
    if (isOn_) g->NotifyToggleOn(*this, false);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  // The raw pointer is used only while the handle still yields the same group.
  if (ToggleGroup* g = group_.Get(); g && g == registeredIn_) g->UnregisterToggle(*this);
  registeredIn_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaves the old group before group_ is replaced, because the check compares against it.
  if (registeredIn_ && registeredIn_ == group_.Get()) registeredIn_->UnregisterToggle(*this);
  registeredIn_ = nullptr;
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    registeredIn_ = group;
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.Get();
  const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  // The last toggle on in a group that needs one stays on.
  if (!on && grouped && !g->allowSwitchOff) {
    bool other = false;
    for (const Ref<Toggle>& t : g->toggles_) other = other || (t.Get() != this && t && t->isOn_);
    // Refused without an event or any change.
    if (!other) return;
  }
  // Set before the group and the handlers are told, so both find the new state.
  isOn_ = on;
  if (on && grouped) g->NotifyToggleOn(*this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine::ui
