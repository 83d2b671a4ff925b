#include <fmt/format.h>

#include <climits>

#include "engine/audio/audio_decoder.h"

// The decoder itself is third_party/stb_vorbis, compiled as a library of its own.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis/stb_vorbis.c>

namespace engine {

DecodedAudio DecodeOgg(std::span<const uint8_t> bytes) {
  if (bytes.size() > INT_MAX) throw AudioDecodeError("file too large");
  int error = 0;
  stb_vorbis* vorbis =
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (!vorbis)
    throw AudioDecodeError(fmt::format("not an Ogg Vorbis file (decoder error {})", error));
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  if (info.channels < 1 || info.sample_rate < 1) {
    stb_vorbis_close(vorbis);
    throw AudioDecodeError("no audio stream");
  }
  // The same bound as for WAV; the header's 32 bits would not even fit an int.
  if (info.sample_rate > 384000) {
    stb_vorbis_close(vorbis);
    throw AudioDecodeError(fmt::format("unsupported sample rate {}", info.sample_rate));
  }
  DecodedAudio out;
  out.channels = info.channels;
  out.frequency = static_cast<int>(info.sample_rate);
  const size_t channels = static_cast<size_t>(info.channels);
  // The length comes from the file; trust it only as far as a sane reservation goes.
  const size_t expected = stb_vorbis_stream_length_in_samples(vorbis);
  if (expected < (size_t{1} << 26)) out.samples.reserve(expected * channels);
  float buffer[4096];
  const int perRead =
      static_cast<int>(sizeof buffer / sizeof buffer[0] / channels) * static_cast<int>(channels);
  for (;;) {
    const int frames =
        stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, buffer, perRead);
    if (frames <= 0) break;
    out.samples.insert(out.samples.end(), buffer, buffer + static_cast<size_t>(frames) * channels);
  }
  stb_vorbis_close(vorbis);
  return out;
}

}  // namespace engine
