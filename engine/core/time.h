#pragma once
// The clocks. Game time is scaled by the time scale (and stands still at 0); real time is not;
// fixed time advances in whole fixed steps on the accumulated game time. The host owns the real
// clock and hands the engine each frame's real delta.
#include <cstdint>

namespace engine {

struct Clocks {
  double time = 0;            // game time at the start of this frame's Update
  double deltaTime = 0;       // game delta of this frame (the fixed step during fixed steps)
  double frameDeltaTime = 0;  // game delta of this frame, also during fixed steps
  double unscaledTime = 0;    // real time since start
  double unscaledDeltaTime = 0;
  double fixedTime = 0;  // game time of the last completed fixed step
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;  // a long hitch does not explode the fixed steps
  double fixedAccumulator = 0;
  float timeScale = 1;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

// Static view of the current engine's clocks.
class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float fixedTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static uint64_t frameCount();
  static Clocks& clocks();
};

}  // namespace engine
