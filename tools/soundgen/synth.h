#pragma once
// Building blocks for synthesised sounds: oscillators, envelopes, noise and one-pole filters,
// rendered sample by sample into float buffers.
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;
using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };

// One cycle's value at `phase` in [0, 1).
float Oscillate(Wave wave, double phase);

// Deterministic white noise in [-1, 1], so every run writes the same files.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next();

 private:
  uint32_t state_;
};

// Attack, then an exponential-looking fall to silence over `decay`; 0 outside.
float Pluck(double t, double attack, double decay);
// Linear attack, hold, linear release; 0 outside.
float Gate(double t, double attack, double hold, double release);

class LowPass {
 public:
  explicit LowPass(double cutoffHz) { SetCutoff(cutoffHz); }
  void SetCutoff(double cutoffHz);
  float operator()(float in);

 private:
  float a_ = 0, y_ = 0;
};

class HighPass {
 public:
  explicit HighPass(double cutoffHz) : low_(cutoffHz) {}
  void SetCutoff(double cutoffHz) { low_.SetCutoff(cutoffHz); }
  float operator()(float in) { return in - low_(in); }

 private:
  LowPass low_;
};

// A tone whose frequency glides from `from` to `to` (exponentially) over `seconds`, added
// into `out` at `start` with `gain` under `envelope(t)`. Wraps past the end when `wrap`, so
// loops stay seamless.
template <class Envelope>
void AddGlide(Buffer& out, double start, double seconds, Wave wave, double from, double to,
              float gain, Envelope envelope, bool wrap = false);

Buffer Silence(double seconds);
double Frequency(int midiNote);
// Scales to a peak of `peak`.
void Normalise(Buffer& b, float peak);

}  // namespace soundgen

#include "tools/soundgen/synth_inl.h"
