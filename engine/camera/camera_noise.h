#pragma once
// Hand-held shake for the virtual camera on the same object: smooth gradient noise on three
// position and three rotation axes, scaled by `amplitudeGain` (0 is still) and sped up by
// `frequencyGain`. The same seed replays the same shake.
#include <cstdint>

#include "engine/camera/camera_state.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace engine {

// One-dimensional gradient noise in [-1, 1], 0 at whole numbers; the same (seed, channel, t)
// always gives the same value.
float GradientNoise(uint32_t seed, uint32_t channel, float t);

class CameraNoise : public Component {
 public:
  float amplitudeGain = 0;
  float frequencyGain = 1;
  Vector3 positionAmplitude{0.05f, 0.05f, 0.05f};  // units at gain 1
  Vector3 rotationAmplitude{1.5f, 1.5f, 0.5f};     // degrees (pitch, yaw, roll) at gain 1
  float frequency = 2;                             // noise cycles a second at gain 1
  uint32_t seed = 1;

  // Advances the noise clock and offsets `state` in the camera's own frame.
  void Apply(CameraState& state, float dt);
  float noiseTime() const { return time_; }
  void ResetTime() { time_ = 0; }

  static void Reflect(Reflector<CameraNoise>& r);

 private:
  float time_ = 0;
};

}  // namespace engine
