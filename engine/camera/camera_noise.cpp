#include "engine/camera/camera_noise.h"

#include <cmath>

namespace engine {

namespace {

// A well-mixed 32-bit hash, so neighbouring lattice points get unrelated gradients.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

float Gradient(uint32_t seed, uint32_t channel, int32_t lattice) {
  const uint32_t h =
      Hash(seed * 0x9E3779B9U ^ Hash(channel * 0x85EBCA6BU ^ static_cast<uint32_t>(lattice)));
  return static_cast<float>(h) / 2147483647.5f - 1.0f;  // [-1, 1]
}

}  // namespace

float GradientNoise(uint32_t seed, uint32_t channel, float t) {
  const float cell = std::floor(t);
  const float f = t - cell;
  const auto i = static_cast<int32_t>(cell);
  const float a = Gradient(seed, channel, i) * f;
  const float b = Gradient(seed, channel, i + 1) * (f - 1);
  const float s = f * f * f * (f * (f * 6 - 15) + 10);
  // Each term is at most 0.5 in size, so twice the blend stays inside [-1, 1].
  return 2 * (a + (b - a) * s);
}

void CameraNoise::Apply(CameraState& state, float dt) {
  time_ += dt * frequency * frequencyGain;
  // Wrap well before float precision runs out; the shake has no memory, only its look.
  if (time_ > 65536.0f) time_ -= 65536.0f;
  if (amplitudeGain == 0) return;
  const float t = time_;
  const Vector3 offset(GradientNoise(seed, 0, t) * positionAmplitude.x,
                       GradientNoise(seed, 1, t) * positionAmplitude.y,
                       GradientNoise(seed, 2, t) * positionAmplitude.z);
  const Vector3 angles(GradientNoise(seed, 3, t) * rotationAmplitude.x,
                       GradientNoise(seed, 4, t) * rotationAmplitude.y,
                       GradientNoise(seed, 5, t) * rotationAmplitude.z);
  state.position += state.rotation * (offset * amplitudeGain);
  state.rotation = state.rotation * math::Euler(angles * amplitudeGain);
}

void CameraNoise::Reflect(Reflector<CameraNoise>& r) {
  r.Field("amplitudeGain", &CameraNoise::amplitudeGain)
      .Field("frequencyGain", &CameraNoise::frequencyGain)
      .Field("positionAmplitude", &CameraNoise::positionAmplitude)
      .Field("rotationAmplitude", &CameraNoise::rotationAmplitude)
      .Field("frequency", &CameraNoise::frequency)
      .Field("seed", &CameraNoise::seed);
}

}  // namespace engine
