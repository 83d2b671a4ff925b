/*
 * Writes the stored play time on each opening and, from its button, restarts the game and closes.
 */
#include "game/screens/complete_game_gui_z.h"

#include <fmt/format.h>

#include "engine/store/store.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/stored_settings_keys_z.h"

void CompleteGameGUIZ::Reflect(engine::Reflector<CompleteGameGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>()
      .Field("restartButton", &CompleteGameGUIZ::restartButton)
      .Field("timeText", &CompleteGameGUIZ::timeText);
}

std::string CompleteGameGUIZ::FormatTime(int seconds) {
  // Minutes are not carried into hours: 3725 seconds give 3725 / 60 = 62 and 3725 % 60 = 5, so
  // "62:05".
  return fmt::format("{0:02}:{1:02}", seconds / 60, seconds % 60);
}

void CompleteGameGUIZ::Start() {
  if (auto* b = restartButton.Get()) Listen(b->onClick, [this] { Restart(); });
}

void CompleteGameGUIZ::Open() {
  BasePauseGUI::Open();
  const int seconds = engine::Prefs::GetInt(StoredSettingsKeysZ::PLAY_TIME, 0);
  if (auto* t = timeText.Get()) t->SetText("Total Time: " + FormatTime(seconds));
}

void CompleteGameGUIZ::Restart() {
  // The screen closes even when there is no gameplay manager to restart the game.
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->RestartGame();
  Close();
}
