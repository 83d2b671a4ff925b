/*
 * Holds the toggles that exclude one another and switches the rest off when one comes on. The list
 * keeps references that go empty when a toggle dies; the loops skip those, and the next new
 * registration or removal drops them. The on state lives in the toggles, and this code reads and
 * writes it as a friend.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/content/reflector.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

void ToggleGroup::Reflect(Reflector<ToggleGroup>& r) {
  r.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  for (const Ref<Toggle>& t : toggles_)
    if (t.Get() == &toggle) return;
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // By index: a listener may change the group.
  for (size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* t = toggles_[i].Get();
    if (!t || t == &toggle || !t->isOn_) continue;
    // Writes the field directly instead of going through Set, so the graphic and the event are
    // handled here.
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->isOn_) return t.Get();
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool keep = allowSwitchOff;
  // Raised for the loop, so each Set(false) runs with switching off allowed.
  allowSwitchOff = true;
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (Toggle* t = toggles_[i].Get()) t->Set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || toggles_.empty()) return;
  if (Toggle* on = GetFirstActiveToggle()) {
    NotifyToggleOn(*on);
    return;
  }
  if (Toggle* first = toggles_.front().Get()) first->SetIsOn(true);
}

}  // namespace engine::ui
