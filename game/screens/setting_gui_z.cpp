/*
 * Ties the popup's opening and closing to the shared pause, and leads from it to the restart
 * confirmation.
 */
#include "game/screens/setting_gui_z.h"

#include "game/screens/restart_game_gui_z.h"
#include "gui/gui_controller.h"
#include "kit/kelto_e_manager.h"

void SettingGUIZ::Reflect(engine::Reflector<SettingGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePopupGUI>().Field("restartGameButton",
                                                    &SettingGUIZ::restartGameButton);
}

void SettingGUIZ::SetUp() {
  BasePopupGUI::SetUp();
  if (auto* b = restartGameButton.Get()) Listen(b->onClick, [this] { RestartGame(); });
}

void SettingGUIZ::Open() {
  BasePopupGUI::Open();
  // Pauses are counted, so each Open needs one matching Close to release it.
  KeltoExtension::KeltoEManager::Ins()->Pause();
}

// The pause ends at once, not after the hide animation.
void SettingGUIZ::Close() {
  BasePopupGUI::Close();
  KeltoExtension::KeltoEManager::Ins()->UnPause();
}

void SettingGUIZ::RestartGame() {
  // Releases this popup's pause before the confirmation opens.
  Close();
  KeltoExtension::GUI::GUIController::Ins()->Open<RestartGameGUIZ>();
}
