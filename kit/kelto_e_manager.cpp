/*
 * Switches the engine's time scale between 0 and 1 according to a count of pause holders.
 */
#include "kit/kelto_e_manager.h"

#include "engine/core/time.h"

namespace KeltoExtension {

void KeltoEManager::Pause() {
  engine::Time::SetTimeScale(0);
  ++numPaused;
}

void KeltoEManager::UnPause() {
  --numPaused;
  if (numPaused <= 0) engine::Time::SetTimeScale(1);
}

}  // namespace KeltoExtension
