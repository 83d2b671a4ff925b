#pragma once
// Drives several togglers as one; Open reports once every one of them has finished.
#include <functional>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/level/toggler_z.h"

class TogglerGroupZ : public engine::Component {
 public:
  std::vector<engine::Ref<TogglerZ>> toggles;

  void SetState(bool state);
  void Open() { Open({}); }
  // Togglers that never report (move and spin togglers), or none at all, never finish.
  void Open(std::function<void()> finish);

  static void Reflect(engine::Reflector<TogglerGroupZ>& r) {
    r.Field("toggles", &TogglerGroupZ::toggles);
  }
};
