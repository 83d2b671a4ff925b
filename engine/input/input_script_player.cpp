/*
 * Feeds script events to Input once each; `<=` catches up events of skipped frames.
 */
#include "engine/input/input_script_player.h"

namespace engine {

void InputScriptPlayer::Feed(Input& input, uint64_t frame) {
  const auto& events = script_.events;
  while (next_ < events.size() && events[next_].frame <= frame)
    ApplyScriptEvent(events[next_++], input);
}

}  // namespace engine
