#pragma once
// Debug: hold U and press 1 to hide the whole interface, 2 to show it again.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"

namespace KeltoExtension::GUI {

class ToggleAlphaGroup : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

  void Start() override;
  void Update() override;
};

}  // namespace KeltoExtension::GUI
