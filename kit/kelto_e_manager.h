#pragma once
// The kit's persistent helper object: tasks that must outlive a hidden or destroyed owner (the
// count-down labels) run on it. It also counts the holders that want the game paused.
#include "kit/auto_instantiate_singleton_kelto.h"

namespace KeltoExtension {

class KeltoEManager : public AutoInstantiateSingletonKelto<KeltoEManager> {
 public:
  int numPaused = 0;

  bool IsPaused() const { return numPaused > 0; }
  // Time scale 0 and one more holder.
  void Pause();
  // One holder less; the game resumes when none is left (the count may go below 0).
  void UnPause();
};

}  // namespace KeltoExtension
