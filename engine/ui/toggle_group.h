#pragma once
// Keeps at most one of its toggles on, and exactly one unless allowSwitchOff.
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class Toggle;

class ToggleGroup : public UiBehaviour {
 public:
  ToggleGroup() : UiBehaviour(kRoleNone) {}

  bool allowSwitchOff = false;

  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  bool AnyTogglesOn() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);
  // Without allowSwitchOff: one toggle on when there are any, the first one found on.
  void EnsureValidState();

  void Start() override { EnsureValidState(); }
  static void Reflect(Reflector<ToggleGroup>& r);

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
