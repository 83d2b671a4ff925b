#pragma once
// Small sound files written by the tests themselves.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {

// A fresh folder, removed with its contents at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` at `relative` (folders made as needed) and returns the full path.
  std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
  std::string Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

// A RIFF WAVE file of `samples` (interleaved, in [-1, 1]) in format `encoding` (1 PCM, 3 float,
// written as extensible when `extensible`).
std::vector<uint8_t> MakeWav(const std::vector<float>& samples, int channels, int frequency,
                             int encoding, int bits, bool extensible = false);

// A valid Ogg Vorbis stream of `frames` frames of silence: the smallest setup a decoder accepts,
// and audio packets whose floors are all unused.
std::vector<uint8_t> MakeSilentOgg(int channels, int frequency, int frames);

}  // namespace engine::test
