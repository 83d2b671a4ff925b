/*
 * Holds the per-sample arithmetic behind the recipes: waveforms and envelopes are pure functions
 * of phase or time, while noise and filters carry state from one call to the next.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

float Oscillate(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    case Wave::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    // Rises from -1 to 1 at half phase, then falls back; both formulas give 1 at 0.5.
    case Wave::Triangle:
      return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case Wave::Saw:
      return static_cast<float>(2 * phase - 1);
  }
  return 0;
}

float Noise::Next() {
  // Zero would stay zero forever under these shifts, which is why the constructor turns seed 0
  // into 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(static_cast<double>(state_) / 2147483647.5 - 1.0);
}

float Pluck(double t, double attack, double decay) {
  if (t < 0 || t > attack + decay) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  const double x = (t - attack) / decay;
  // Cubing makes the fall steep at first: halfway through the decay the level is 0.125.
  return static_cast<float>((1 - x) * (1 - x) * (1 - x));
}

float Gate(double t, double attack, double hold, double release) {
  if (t < 0) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  if (t < attack + hold) return 1;
  const double r = t - attack - hold;
  return r < release ? static_cast<float>(1 - r / release) : 0;
}

void LowPass::SetCutoff(double cutoffHz) {
  a_ = static_cast<float>(1 - std::exp(-2 * std::numbers::pi * cutoffHz / kRate));
}

float LowPass::operator()(float in) {
  y_ += a_ * (in - y_);
  return y_;
}

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0f); }

// Note 69 is 440 Hz, and twelve steps double it.
double Frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void Normalise(Buffer& b, float peak) {
  float top = 0;
  for (float s : b) top = std::max(top, std::abs(s));
  // A silent buffer is left alone, avoiding a division by zero.
  if (top > 0)
    for (float& s : b) s *= peak / top;
}

}  // namespace soundgen
