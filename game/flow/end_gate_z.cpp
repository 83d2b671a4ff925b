#include "game/flow/end_gate_z.h"

#include "engine/content/reflector.h"
#include "engine/core/log.h"
#include "game/flow/flow_screens.h"
#include "gui/gui_controller.h"

void EndGateZ::OnPlayerEnter(PlayerZ&) {
  // The log is how a replay shows it finished the game.
  engine::Log::Info("End gate reached");
  OnEntered();
  KeltoExtension::GUI::GUIController::Ins()->Open(FlowScreens::kRestartGame);
}
