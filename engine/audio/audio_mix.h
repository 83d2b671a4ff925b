#pragma once
// The mixing step of the output device, kept free of any device so tests can run it: voices
// resampled by linear interpolation, scaled by their own gains and their group's, summed to
// stereo.
#include <cstddef>
#include <span>

namespace engine {

struct MixVoice {
  const float* samples = nullptr;  // interleaved
  int channels = 1;                // a mono clip feeds both sides; beyond two, the rest is dropped
  size_t frames = 0;
  double cursor = 0;       // in clip frames
  double step = 1;         // clip frames per output frame: clip rate x pitch / output rate
  float gain[2] = {1, 1};  // left, right
  int group = -1;          // index into the group gains; -1 for none
  bool loop = false;
  bool paused = false;
  bool finished = false;  // ran off its end without looping
};

// Overwrites `out` (interleaved stereo) with the sum of the voices, clipped to [-1, 1], and
// advances each voice's cursor by the frames written.
void MixVoices(std::span<MixVoice> voices, std::span<const float> groupGains, std::span<float> out);

}  // namespace engine
