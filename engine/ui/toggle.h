#pragma once
// An on/off control: a click flips isOn and raises onValueChanged(isOn); `graphic` (the check
// mark) is shown only while on. In a group, turning one on turns the others off.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;

  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(Reflector<Toggle>& r);

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
  ToggleGroup* registeredIn_ = nullptr;
};

}  // namespace engine::ui
