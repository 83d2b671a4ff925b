#pragma once
// Replays an input script: before each frame, the events of that frame go into Input.
//
//   InputScriptPlayer player(LoadInputScript(path));
//   host.Run(engine, limits, nullptr, [&](Engine& e) {
//     player.Feed(e.input(), e.clocks().frameCount + 1);
//   });
#include <cstddef>
#include <cstdint>

#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace engine {

class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

  // Feeds every event up to `frame` (the frame about to run) not fed yet, in file order.
  void Feed(Input& input, uint64_t frame);
  bool finished() const { return next_ >= script_.events.size(); }
  const InputScript& script() const { return script_; }

 private:
  InputScript script_;
  size_t next_ = 0;
};

}  // namespace engine
