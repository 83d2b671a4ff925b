/*
 * Wires the confirm button, whose click closes the popup, restarts through GameplayManagerZ and
 * logs the event.
 */
#include "game/screens/restart_game_gui_z.h"

#include "game/flow/gameplay_manager_z.h"
#include "services/analytics/analytics_logger.h"

void RestartGameGUIZ::Reflect(engine::Reflector<RestartGameGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>().Field("restartGameButton",
                                                    &RestartGameGUIZ::restartGameButton);
}

void RestartGameGUIZ::SetUp() {
  BasePauseGUI::SetUp();
  if (auto* button = restartGameButton.Get()) Listen(button->onClick, [this] { RestartGame(); });
}

void RestartGameGUIZ::RestartGame() {
  // Closes before the restart, so the popup is already on its way out when the manager starts
  // over.
  Close();
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->RestartGame();
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins()) logger->LogEvent("restart_game");
}
