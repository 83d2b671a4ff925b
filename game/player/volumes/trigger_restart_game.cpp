/*
 * Opens the restart screen when the base trigger reports the player's entry.
 */
#include "game/player/volumes/trigger_restart_game.h"

#include "game/flow/flow_screens.h"
#include "gui/gui_controller.h"

void TriggerRestartGame::OnPlayerEnter(PlayerZ& /*player*/) {
  KeltoExtension::GUI::GUIController::Ins()->Open(FlowScreens::kRestartGame);
}
