/*
 * Turns the bytes of a WAV file into interleaved float samples. DecodeWav walks the chunks, keeps
 * the last fmt and the last data chunk it meets, and checks that they describe a layout Sample can
 * read before it converts anything. Sample itself checks nothing, so a newly accepted encoding or
 * width needs a matching case there. Faults leave as AudioDecodeError.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/audio/audio_decoder.h"

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, so neither the host's byte order nor the alignment of `p` matters. The
// caller guarantees the bytes exist.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
  uint16_t encoding = 0;
  uint16_t channels = 0;
  uint32_t frequency = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

Format ReadFormat(std::span<const uint8_t> chunk) {
  if (chunk.size() < 16) throw AudioDecodeError("truncated fmt chunk");
  Format f;
  f.encoding = U16(&chunk[0]);
  f.channels = U16(&chunk[2]);
  f.frequency = U32(&chunk[4]);
  f.blockAlign = U16(&chunk[12]);
  f.bits = U16(&chunk[14]);
  // An extensible chunk is resolved here, so later checks see only the real encoding.
  if (f.encoding == kFormatExtensible) {
    // The real encoding is the first two bytes of the sub-format GUID.
    if (chunk.size() < 40) throw AudioDecodeError("truncated extensible fmt chunk");
    f.encoding = U16(&chunk[24]);
  }
  return f;
}

// Float files may hold anything: NaN would poison every mix it reaches and a value beyond
// float's range cannot be converted, so a sample is made finite and kept to [-1, 1] first.
float FloatSample(double v) {
  // Tested first because std::clamp hands NaN back unchanged.
  if (std::isnan(v)) return 0.0f;
  return static_cast<float>(std::clamp(v, -1.0, 1.0));
}

float Sample(const uint8_t* p, const Format& f) {
  switch (f.bits) {
    case 8:
      // 0 becomes -1, 128 becomes 0 and 255 about 0.992.
      return (static_cast<float>(p[0]) - 128.0f) / 128.0f;  // 8-bit WAV is unsigned
    case 16:
      return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
    case 24: {
      // The three bytes fill the top of the word and the shift back copies the sign down: FF FF FF
      // becomes 0xFFFFFF00, which is -256, then -1.
      int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 |
                                       static_cast<uint32_t>(p[1]) << 16 |
                                       static_cast<uint32_t>(p[2]) << 24) >>
                  8;
      return static_cast<float>(v) / 8388608.0f;
    }
    case 32:
      if (f.encoding == kFormatFloat) {
        float v;
        std::memcpy(&v, p, 4);
        return FloatSample(v);
      }
      return static_cast<float>(static_cast<double>(static_cast<int32_t>(U32(p))) / 2147483648.0);
    // Only 64-bit float gets here, since DecodeWav refuses other widths.
    default: {
      double v;
      std::memcpy(&v, p, 8);
      return FloatSample(v);
    }
  }
}

}  // namespace

DecodedAudio DecodeWav(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw AudioDecodeError("not a WAV file (no RIFF/WAVE header)");

  std::optional<Format> format;
  std::optional<std::span<const uint8_t>> data;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint8_t* header = bytes.data() + at;
    const size_t size = U32(header + 4);
    const size_t start = at + 8;
    const size_t available = std::min(size, bytes.size() - start);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      format = ReadFormat(bytes.subspan(start, available));
    } else if (std::memcmp(header, "data", 4) == 0) {
      // Streaming writers leave the size unset; take what is there.
      data = bytes.subspan(start, available);
    }
    // Steps by the declared size, not the clamped one, so a chunk that claims to run past the end
    // also ends the loop. A 5-byte chunk at 12 starts its body at 20 and puts the next header at
    // 26.
    at = start + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!format) throw AudioDecodeError("no fmt chunk");
  if (!data) throw AudioDecodeError("no data chunk");

  const Format& f = *format;
  const bool pcm =
      f.encoding == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool flt = f.encoding == kFormatFloat && (f.bits == 32 || f.bits == 64);
  if (!pcm && !flt)
    throw AudioDecodeError(
        fmt::format("unsupported WAV encoding (format {}, {} bits)", f.encoding, f.bits));
  if (f.channels < 1 || f.channels > 8)
    throw AudioDecodeError(fmt::format("unsupported channel count {}", f.channels));
  if (f.frequency < 1 || f.frequency > 384000)
    throw AudioDecodeError(fmt::format("unsupported sample rate {}", f.frequency));
  const size_t sampleBytes = f.bits / 8u;
  // Samples must be tightly packed: 24-bit stereo needs exactly 6. This also keeps the division by
  // blockAlign below from dividing by zero.
  if (f.blockAlign != sampleBytes * f.channels)
    throw AudioDecodeError(fmt::format("block size {} does not fit {} channels of {} bits",
                                       f.blockAlign, f.channels, f.bits));

  DecodedAudio out;
  out.channels = f.channels;
  out.frequency = static_cast<int>(f.frequency);
  // Rounds down, dropping a partial last frame: 10 bytes at 4 per frame give 2 frames.
  const size_t frames = data->size() / f.blockAlign;
  if (frames == 0) throw AudioDecodeError("the data chunk holds no whole sample");
  out.samples.resize(frames * f.channels);
  const uint8_t* p = data->data();
  for (float& s : out.samples) {
    s = Sample(p, f);
    p += sampleBytes;
  }
  return out;
}

}  // namespace engine
