/*
 * Makes the audio files that tests decode: a temporary directory to hold them, and builders that
 * assemble WAV and silent Ogg Vorbis data in memory. Both builders return plain bytes, which
 * TempDir::Write can store on disk. The Put helpers lay down numbers low byte first, as both
 * containers need, while Bits packs the Vorbis setup bit by bit.
 */
#include "tests/engine/audio/audio_files.h"

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

namespace engine::test {

TempDir::TempDir() {
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() /
          ("audio_test_" + std::to_string(getpid()) + "_" + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The overload with an error code reports failure without throwing; an exception leaving a
  // destructor would end the program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return file.string();
}

std::string TempDir::Write(const std::string& relative, const std::string& text) const {
  return Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

namespace {

// Bytes come out low first, so 0xFFFE in 2 bytes is FE FF. From the ninth byte on it writes zeros,
// because shifting a 64-bit value by 64 or more is undefined.
void Put(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<uint8_t>(value >> (8 * i)) : 0);
}
// Byte by byte: GCC 12 at -O3 misreads a ranged insert into a small vector as an overflow.
void Put(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

// Encoding 3 is floating point and needs bits of 32 or 64, since anything but 32 writes 8 bytes a
// sample. Other encodings write integers, and samples are not clamped, so those need values within
// -1 to 1.
std::vector<uint8_t> MakeWav(const std::vector<float>& samples, int channels, int frequency,
                             int encoding, int bits, bool extensible) {
  std::vector<uint8_t> data;
  for (float s : samples) {
    if (encoding == 3 && bits == 32) {
      uint32_t u;
      std::memcpy(&u, &s, 4);
      Put(data, u, 4);
    } else if (encoding == 3) {
      const double d = s;
      uint64_t u;
      std::memcpy(&u, &d, 8);
      Put(data, u, 8);
    } else if (bits == 8) {
      data.push_back(static_cast<uint8_t>(std::lround(s * 127.0f) + 128));
    } else {
      const double scale = std::ldexp(1.0, bits - 1) - 1;
      Put(data, static_cast<uint64_t>(std::llround(s * scale)), bits / 8);
    }
  }
  const int block = channels * bits / 8;
  std::vector<uint8_t> fmt;
  Put(fmt, extensible ? 0xFFFE : static_cast<uint64_t>(encoding), 2);
  Put(fmt, static_cast<uint64_t>(channels), 2);
  Put(fmt, static_cast<uint64_t>(frequency), 4);
  Put(fmt, static_cast<uint64_t>(frequency * block), 4);
  Put(fmt, static_cast<uint64_t>(block), 2);
  Put(fmt, static_cast<uint64_t>(bits), 2);
  if (extensible) {
    Put(fmt, 22, 2);
    Put(fmt, static_cast<uint64_t>(bits), 2);
    Put(fmt, 0, 4);
    // The sub-format GUID: the encoding, then the fixed tail every such GUID shares.
    const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    Put(fmt, static_cast<uint64_t>(encoding), 2);
    fmt.insert(fmt.end(), tail, tail + 14);
  }
  std::vector<uint8_t> out;
  Put(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: with a 16-byte fmt and 100 bytes of data it is
  // 4 + 8 + 16 + 8 + 100 = 136.
  Put(out, 4 + 8 + fmt.size() + 8 + data.size(), 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, fmt.size(), 4);
  out.insert(out.end(), fmt.begin(), fmt.end());
  Put(out, "data");
  Put(out, data.size(), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

namespace {

// Vorbis packs its setup least significant bit first.
class Bits {
 public:
  // count must not exceed 32, the width of the shifted value. Putting 1 in one bit and then 2 in
  // two bits gives the byte 5.
  void Put(uint32_t value, int count) {
    for (int i = 0; i < count; ++i, ++used_) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      if (value >> i & 1) bytes_.back() = static_cast<uint8_t>(bytes_.back() | 1 << (used_ % 8));
    }
  }
  std::vector<uint8_t> bytes_;

 private:
  size_t used_ = 0;
};

std::vector<uint8_t> Header(uint8_t type) {
  std::vector<uint8_t> h{type};
  for (char c : std::string_view("vorbis")) h.push_back(static_cast<uint8_t>(c));
  return h;
}

// Ogg's checksum works from the high bit down and starts at 0 with no final inversion. The page's
// own checksum field must still be 0 at this point.
uint32_t OggCrc(const std::vector<uint8_t>& page) {
  uint32_t crc = 0;
  for (uint8_t byte : page) {
    crc ^= static_cast<uint32_t>(byte) << 24;
    for (int i = 0; i < 8; ++i) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

void Page(std::vector<uint8_t>& out, uint8_t flags, uint64_t granule, uint32_t sequence,
          const std::vector<std::vector<uint8_t>>& packets) {
  std::vector<uint8_t> page;
  Put(page, "OggS");
  page.push_back(0);
  page.push_back(flags);
  Put(page, granule, 8);
  Put(page, 0x5EED, 4);
  Put(page, sequence, 4);
  Put(page, 0, 4);  // crc, filled below
  std::vector<uint8_t> lacing;
  // A packet's length is a run of 255s closed by a smaller value: 300 gives 255, 45, and 255 gives
  // 255, 0. Without that final 0 the packet would seem to run on.
  for (const auto& p : packets) {
    size_t left = p.size();
    for (; left >= 255; left -= 255) lacing.push_back(255);
    lacing.push_back(static_cast<uint8_t>(left));
  }
  page.push_back(static_cast<uint8_t>(lacing.size()));
  page.insert(page.end(), lacing.begin(), lacing.end());
  for (const auto& p : packets) page.insert(page.end(), p.begin(), p.end());
  const uint32_t crc = OggCrc(page);
  for (int i = 0; i < 4; ++i)
    page[22 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
  out.insert(out.end(), page.begin(), page.end());
}

}  // namespace

std::vector<uint8_t> MakeSilentOgg(int channels, int frequency, int frames) {
  std::vector<uint8_t> id = Header(1);
  Put(id, 0, 4);
  id.push_back(static_cast<uint8_t>(channels));
  Put(id, static_cast<uint64_t>(frequency), 4);
  Put(id, 0, 12);
  id.push_back(0x88);  // both block sizes 256
  id.push_back(1);

  std::vector<uint8_t> comment = Header(3);
  Put(comment, 4, 4);
  Put(comment, "test");
  Put(comment, 0, 4);
  comment.push_back(1);

  Bits b;
  b.Put(0, 8);          // one codebook:
  b.Put(0x564342, 24);  //   sync
  b.Put(1, 16);         //   one dimension
  b.Put(2, 24);         //   two entries
  b.Put(0, 2);          //   neither ordered nor sparse
  b.Put(0, 5);          //   both one bit long
  b.Put(0, 5);
  b.Put(0, 4);  //   no lookup
  b.Put(0, 6);  // one time transform, unused
  b.Put(0, 16);
  b.Put(0, 6);  // one floor of type 1 with no partitions
  b.Put(1, 16);
  b.Put(0, 5);
  b.Put(0, 2);
  b.Put(8, 4);
  b.Put(0, 6);  // one residue of type 0, empty
  b.Put(0, 16);
  b.Put(0, 24);
  b.Put(0, 24);
  b.Put(0, 24);
  b.Put(0, 6);
  b.Put(0, 8);
  b.Put(0, 4);
  b.Put(0, 6);  // one mapping: one submap, no coupling
  b.Put(0, 16);
  b.Put(0, 4);
  b.Put(0, 24);
  b.Put(0, 6);  // one short-block mode
  b.Put(0, 1);
  b.Put(0, 32);
  b.Put(0, 8);
  b.Put(1, 1);  // framing
  std::vector<uint8_t> setup = Header(5);
  setup.insert(setup.end(), b.bytes_.begin(), b.bytes_.end());

  // Each packet after the first adds half a block; every floor flag is 0, so all is silence.
  const int packets = (frames + 127) / 128 + 1;
  // 300 frames need (300 + 127) / 128 = 3 packets plus the first, which yields no sound. Each
  // takes one entry in a table whose size is a single byte, so 255 packets, or 32512 frames, is
  // the limit.
  std::vector<std::vector<uint8_t>> audio(static_cast<size_t>(packets), std::vector<uint8_t>{0});

  std::vector<uint8_t> out;
  // Pages are numbered from 0, with 0x02 marking the first and 0x04 the last. The last page's
  // position is the exact frame count, which trims the 384 decoded frames to 300 in the example
  // above.
  Page(out, 0x02, 0, 0, {id});
  Page(out, 0x00, 0, 1, {comment, setup});
  Page(out, 0x04, static_cast<uint64_t>(frames), 2, audio);
  return out;
}

}  // namespace engine::test
