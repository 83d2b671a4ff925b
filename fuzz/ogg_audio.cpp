// Ogg Vorbis sounds: any bytes decode to whole frames of samples or to one AudioDecodeError.
#include "engine/audio/audio_decoder.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::DecodedAudio audio;
  try {
    audio = engine::DecodeOgg({data, size});
  } catch (const engine::AudioDecodeError&) {
    return 0;
  }
  if (audio.channels <= 0 || audio.frequency <= 0 || audio.samples.size() % audio.channels != 0)
    __builtin_trap();
  return 0;
}
