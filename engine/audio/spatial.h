#pragma once
// How a 3D sound is heard: loudness by distance and left/right balance.
#include <cstdint>

namespace engine {

enum class AudioRolloffMode : uint8_t { Logarithmic, Linear };

// Full loudness inside minDistance. Logarithmic: minDistance / distance, held from maxDistance
// on (a minimum below 1 counts as 1, so a minimum of 0 does not silence the sound). Linear:
// falls to 0 at maxDistance.
float DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);

struct StereoGain {
  float left = 1, right = 1;
};
// `pan` in [-1, 1], left to right. Centre is full on both sides; fully left silences the right.
StereoGain PanGain(float pan);

}  // namespace engine
