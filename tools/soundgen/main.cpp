// Synthesises the game's sounds and writes them as 16-bit mono WAV files:
//   soundgen [OUT_DIR]   (default: content/Audio)
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/soundgen/sounds.h"
#include "tools/soundgen/wav_file.h"

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "content/Audio";
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  for (const soundgen::Sound& sound : soundgen::Sounds()) {
    soundgen::Buffer samples = sound.make();
    // Music sits under the effects.
    soundgen::Normalise(samples, sound.loops ? 0.6f : 0.85f);
    const std::string file = (out / (std::string(sound.file) + ".wav")).string();
    if (!soundgen::WriteWav(file, samples)) {
      std::fprintf(stderr, "error: cannot write %s\n", file.c_str());
      return 1;
    }
    std::printf("%s  %.2f s\n", file.c_str(),
                static_cast<double>(samples.size()) / soundgen::kRate);
  }
  return 0;
}
