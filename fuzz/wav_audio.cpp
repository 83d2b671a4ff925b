// Sounds: any bytes decode to whole frames of samples in [-1, 1] or to one AudioDecodeError.
#include <cmath>

#include "engine/audio/audio_decoder.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::DecodedAudio audio;
  try {
    audio = engine::DecodeWav({data, size});
  } catch (const engine::AudioDecodeError&) {
    return 0;
  }
  if (audio.channels <= 0 || audio.frequency <= 0 || audio.samples.size() % audio.channels != 0)
    __builtin_trap();
  for (float s : audio.samples)
    if (!(s >= -1.0f && s <= 1.0f)) __builtin_trap();
  return 0;
}
