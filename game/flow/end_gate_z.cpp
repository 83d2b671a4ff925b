/*
 * Opens the restart screen when the player enters the gate; nothing is reset at this point.
 */
#include "game/flow/end_gate_z.h"

#include "engine/content/reflector.h"
#include "game/screens/restart_game_gui_z.h"
#include "gui/gui_controller.h"

void EndGateZ::OnPlayerEnter(PlayerZ&) {
  KeltoExtension::GUI::GUIController::Ins()->Open<RestartGameGUIZ>();
}
