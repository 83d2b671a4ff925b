#pragma once
// An engine with content rooted in a fresh folder and the audio types registered.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "tests/engine/audio/audio_files.h"

namespace engine::test {

class AudioTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  AudioTest() {
    RegisterAudioTypes();
    content.SetRoot(dir.path().string());
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // A mono clip of a constant level, lasting `seconds` at 600 frames a second (ten a frame).
  AudioClip* Clip(double seconds, float level = 0.5f) {
    const auto frames = static_cast<size_t>(seconds * 600 + 0.5);
    clips_.push_back(std::make_unique<AudioClip>(std::vector<float>(frames, level), 1, 600));
    return clips_.back().get();
  }

  TempDir dir;
  Engine engine;
  Content& content = engine.Get<Content>();
  Audio& audio = engine.Get<Audio>();

 private:
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

}  // namespace engine::test
