#pragma once
// Runs the engine without a window. Real time advances by a fixed frame step, so a headless run
// with a seed is deterministic and runs faster than real time.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/engine.h"
#include "engine/host/frame_stats.h"

namespace engine {

struct RunLimits {
  std::optional<uint64_t> frames;  // stop after this many frames
  std::optional<double> seconds;   // stop after this much real (host) time
};

class HeadlessHost {
 public:
  static constexpr double kFrameStep = 1.0 / 60.0;

  // Steps until a limit is reached or the game quits. `beforeFrame` feeds input for the frame.
  // Returns the engine's exit code. FatalError propagates to the caller.
  int Run(Engine& engine, const RunLimits& limits, FrameStats* stats = nullptr,
          const std::function<void(Engine&)>& beforeFrame = {});
};

}  // namespace engine
