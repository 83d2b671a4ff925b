#pragma once
// The death screen: replay the room from its checkpoint.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "gui/base_pause_gui.h"

class RipGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  engine::Ref<engine::ui::Button> replayButton;

  static void Reflect(engine::Reflector<RipGUIZ>& r);
  void SetUp() override;
  void Replay();
};
