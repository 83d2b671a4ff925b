#pragma once
// A real engine stepped by hand (null sound device, in-memory store, the game's content) with
// the audio manager template placed and a haptics provider that records each pulse.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/audio_manager_types.h"
#include "audio/haptics.h"
#include "audio/kelto_audio_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace audio_test {

struct PulseRecord {
  KeltoExtension::HapticTypes type;
  engine::GameObject* host;
};

class RecordingHaptics : public KeltoExtension::Haptics {
 public:
  explicit RecordingHaptics(std::vector<PulseRecord>& out) : out_(out) {}
  void Pulse(KeltoExtension::HapticTypes type, engine::GameObject* host) override {
    out_.push_back({type, host});
  }

 private:
  std::vector<PulseRecord>& out_;
};

class AudioTest : public ::testing::Test {
 protected:
  // A binary fraction, so sums of frames compare exactly.
  static constexpr double kFrame = 1.0 / 64;

  AudioTest() {
    engine.SetStore(store.get());
    KeltoExtension::RegisterAudioManagerTypes();
    KeltoExtension::Haptics::SetCurrent(std::make_unique<RecordingHaptics>(pulses));
  }
  ~AudioTest() override { KeltoExtension::Haptics::SetCurrent(nullptr); }

  // The authored manager; its Start (defaults, volumes) runs on the next frame.
  KeltoExtension::AudioManager& PlaceManager() {
    manager = content.Instantiate<KeltoExtension::AudioManager>("Prefabs/AudioManager");
    return *manager;
  }
  KeltoExtension::AudioManager& StartManager() {
    PlaceManager();
    Frames(1);
    return *manager;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

  // A mono clip lasting `seconds`, at 640 samples a second (ten a frame).
  const engine::AudioClip* Clip(double seconds) {
    const auto frames = static_cast<size_t>(seconds * 640 + 0.5);
    clips_.push_back(std::make_unique<engine::AudioClip>(std::vector<float>(frames, 0.5f), 1, 640));
    return clips_.back().get();
  }

  float Db(std::string_view parameter) {
    float db = 1e9f;
    EXPECT_TRUE(mixer().GetFloat(parameter, db)) << parameter;
    return db;
  }
  engine::AudioMixer& mixer() { return *content.Load<engine::AudioMixer>("Audio/MainMixer"); }

  // Voices the engine handed the device last frame for `clip`.
  int Voices(const engine::AudioClip* clip) const {
    int n = 0;
    for (const auto& v : audio.lastFrame().voices) n += v.clip == clip ? 1 : 0;
    return n;
  }

  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  std::vector<PulseRecord> pulses;
  engine::Engine engine;
  engine::Content& content = engine.Get<engine::Content>();
  engine::Audio& audio = engine.Get<engine::Audio>();
  KeltoExtension::AudioManager* manager = nullptr;

 private:
  std::vector<std::unique_ptr<engine::AudioClip>> clips_;
};

}  // namespace audio_test
