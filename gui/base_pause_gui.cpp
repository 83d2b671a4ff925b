/*
 * Adds one pause to the shared count per open popup; time resumes in Close, without waiting for
 * the hide animation.
 */
#include "gui/base_pause_gui.h"

#include "engine/content/reflector.h"
#include "engine/core/time.h"
#include "kit/kelto_e_manager.h"

namespace KeltoExtension::GUI {

void BasePauseGUI::Open() {
  BasePopupGUI::Open();
  if (isPaused) return;  // an open popup asked again still holds one pause
  isPaused = true;
  engine::Time::SetTimeScale(0);
  ++KeltoEManager::Ins()->numPaused;
}

void BasePauseGUI::Close() {
  BasePopupGUI::Close();
  // HideAllGUI also closes screens that aren't open; those hold no pause to give back.
  if (!isPaused) return;
  isPaused = false;
  KeltoEManager* manager = KeltoEManager::Ins();
  // With two popups open, the first close leaves 1 and time stays stopped.
  if (--manager->numPaused <= 0) engine::Time::SetTimeScale(1);
}

void BasePauseGUI::Reflect(engine::Reflector<BasePauseGUI>& r) {
  r.Base<BasePopupGUI>();
  r.Field("isPaused", &BasePauseGUI::isPaused);
}

}  // namespace KeltoExtension::GUI
