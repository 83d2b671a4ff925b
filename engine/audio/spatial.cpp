/*
 * Works out loudness and balance from the arguments alone, with no state kept between calls.
 */
#include "engine/audio/spatial.h"

#include <algorithm>

namespace engine {

float DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
  if (mode == AudioRolloffMode::Linear) {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    return 1 - (distance - minDistance) / (maxDistance - minDistance);
  }
  const float reference = std::max(minDistance, 1.0f);
  // With minDistance 2 and maxDistance 10, distance 4 gives 0.5, and 10 or more stays at 0.2.
  const float d = std::min(distance, std::max(maxDistance, reference));
  return d <= reference ? 1 : reference / d;
}

StereoGain PanGain(float pan) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  return {std::min(1.0f, 1 - pan), std::min(1.0f, 1 + pan)};
}

}  // namespace engine
