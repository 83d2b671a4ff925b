#pragma once
// Decoders from file bytes to float samples. A file they cannot use throws AudioDecodeError
// with the reason; the content importers turn that into a ContentError naming the file.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

struct DecodedAudio {
  std::vector<float> samples;  // interleaved, in [-1, 1]
  int channels = 0;
  int frequency = 0;
};

class AudioDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// RIFF WAVE: PCM of 8, 16, 24 or 32 bits, IEEE float of 32 or 64 bits, plain or extensible.
DecodedAudio DecodeWav(std::span<const uint8_t> bytes);
// Ogg Vorbis.
DecodedAudio DecodeOgg(std::span<const uint8_t> bytes);

}  // namespace engine
