#include "game/flow/end_gate_z.h"

#include "engine/content/reflector.h"
#include "game/flow/flow_screens.h"
#include "gui/gui_controller.h"

void EndGateZ::OnPlayerEnter(PlayerZ&) {
  OnEntered();
  KeltoExtension::GUI::GUIController::Ins()->Open(FlowScreens::kRestartGame);
}
