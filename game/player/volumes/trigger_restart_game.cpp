/*
 * Opens the restart screen when the base class reports the player's entry.
 */
#include "game/player/volumes/trigger_restart_game.h"

#include "game/screens/restart_game_gui_z.h"
#include "gui/gui_controller.h"

void TriggerRestartGame::OnPlayerEnter(PlayerZ& /*player*/) {
  KeltoExtension::GUI::GUIController::Ins()->Open<RestartGameGUIZ>();
}
