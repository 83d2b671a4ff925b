/*
 * Keeps one callback per stage and empties the slot when it runs.
 */
#include "gui/transition_settings.h"

#include <utility>

namespace KeltoExtension::GUI {

// Registering again replaces a callback that has not run yet.
TransitionSettings& TransitionSettings::OnOpenComplete(std::function<void()> callback) {
  onOpenComplete = std::move(callback);
  return *this;
}
TransitionSettings& TransitionSettings::OnClose(std::function<void()> callback) {
  onClose = std::move(callback);
  return *this;
}
TransitionSettings& TransitionSettings::OnFinish(std::function<void()> callback) {
  onFinished = std::move(callback);
  return *this;
}

// An empty slot does nothing. The local copy keeps the callback alive while it runs.
void TransitionSettings::Run(std::function<void()>& slot) {
  // Cleared first: the callback may register the next one.
  if (auto f = std::exchange(slot, nullptr)) f();
}

}  // namespace KeltoExtension::GUI
