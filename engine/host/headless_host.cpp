/*
 * Steps the engine back to back with a constant delta and no sleeping, so both limits count
 * simulated frames rather than wall time.
 */
#include "engine/host/headless_host.h"

#include <chrono>

namespace engine {

int HeadlessHost::Run(Engine& engine, const RunLimits& limits, FrameStats* stats,
                      const std::function<void(Engine&)>& beforeFrame) {
  using Clock = std::chrono::steady_clock;
  uint64_t frame = 0;
  while (!engine.quitRequested()) {
    if (limits.frames && frame >= *limits.frames) break;
    // Compare in whole frames so 20 s is exactly 1200 frames.
    if (limits.seconds && static_cast<double>(frame) >= *limits.seconds / kFrameStep - 1e-6) break;
    if (beforeFrame) beforeFrame(engine);
    // Only Step is timed; whatever beforeFrame costs stays out of the stats.
    const auto start = Clock::now();
    engine.Step(kFrameStep);
    if (stats) stats->Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    ++frame;
  }
  return engine.exitCode();
}

}  // namespace engine
