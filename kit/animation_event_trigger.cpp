/*
 * Hooks the relay to its animator at most once.
 */
#include "kit/animation_event_trigger.h"

#include "engine/core/game_object.h"

namespace KeltoExtension {

void AnimationEventTrigger::Connect() {
  // Awake and Start both come here; a second listener would relay each event twice.
  if (connected_) return;
  if (auto* animator = GetComponent<engine::Animator>()) {
    Listen(animator->OnEvent, [this](std::string_view name) { PatchEvent(name); });
    connected_ = true;
  }
}

}  // namespace KeltoExtension
