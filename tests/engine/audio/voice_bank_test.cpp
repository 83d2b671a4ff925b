#include "engine/audio/voice_bank.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "engine/audio/audio_clip.h"

namespace engine::test {
namespace {

constexpr int kRate = 100;

// A mono clip whose sample n is n / 100, at `frequency`.
std::unique_ptr<AudioClip> Ramp(int frequency = kRate, size_t frames = 100) {
  std::vector<float> s(frames);
  for (size_t i = 0; i < frames; ++i) s[i] = static_cast<float>(i) / 100.0f;
  return std::make_unique<AudioClip>(std::move(s), 1, frequency);
}

AudioFrame Frame(const AudioClip& clip, uint32_t id, double time = 0, uint32_t seek = 0) {
  AudioFrame f;
  VoiceState v;
  v.id = id;
  v.seek = seek;
  v.clip = &clip;
  v.time = time;
  f.voices.push_back(v);
  return f;
}

// The left channel of the next `frames` output frames.
std::vector<float> Left(VoiceBank& bank, size_t frames) {
  std::vector<float> out(frames * 2);
  bank.Mix(out);
  std::vector<float> left;
  for (size_t i = 0; i < frames; ++i) left.push_back(out[2 * i]);
  return left;
}

void ExpectRamp(const std::vector<float>& got, float from, float by = 0.01f) {
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], from + by * static_cast<float>(i), 1e-5f) << "frame " << i;
}

TEST(VoiceBankTest, AKnownVoiceKeepsItsPlayHeadAcrossFrames) {
  auto clip = Ramp();
  VoiceBank bank(kRate);
  bank.Apply(Frame(*clip, 7, 0.2));
  ExpectRamp(Left(bank, 5), 0.20f);
  // The game's time lags the device's by a frame; a known voice is not pulled back to it.
  bank.Apply(Frame(*clip, 7, 0.21));
  ExpectRamp(Left(bank, 5), 0.25f);
}

TEST(VoiceBankTest, ANewIdOrASeekStartsFromTheGamesTime) {
  auto clip = Ramp();
  VoiceBank bank(kRate);
  bank.Apply(Frame(*clip, 1));
  Left(bank, 30);
  bank.Apply(Frame(*clip, 2, 0.5));
  ExpectRamp(Left(bank, 3), 0.50f);
  bank.Apply(Frame(*clip, 2, 0.1, /*seek=*/1));
  ExpectRamp(Left(bank, 3), 0.10f);
}

TEST(VoiceBankTest, MissingVoicesStopAndPauseSilencesEverything) {
  auto clip = Ramp();
  VoiceBank bank(kRate);
  bank.Apply(Frame(*clip, 1, 0.5));
  AudioFrame paused = Frame(*clip, 1, 0.5);
  paused.paused = true;
  bank.Apply(paused);
  EXPECT_EQ(Left(bank, 4), std::vector<float>(4, 0.0f));
  bank.Apply(Frame(*clip, 1, 0.5));
  ExpectRamp(Left(bank, 2), 0.50f);  // nothing moved while paused
  bank.Apply(AudioFrame{});
  EXPECT_EQ(bank.count(), 0u);
  EXPECT_EQ(Left(bank, 4), std::vector<float>(4, 0.0f));
}

TEST(VoiceBankTest, RateAndPitchSetTheStepGroupsTheGain) {
  auto slow = Ramp(kRate / 2);
  VoiceBank bank(kRate);
  AudioFrame f = Frame(*slow, 1);
  f.voices[0].group = 0;
  f.groupGains = {0.5f};
  bank.Apply(f);
  ExpectRamp(Left(bank, 4), 0, 0.0025f);  // half speed, half gain

  f.voices[0].pitch = 4;
  f.voices[0].group = 40;  // past the bank's groups: heard ungrouped
  bank.Apply(f);
  EXPECT_EQ(bank.voice(0).group, -1);
  ExpectRamp(Left(bank, 3), 0.02f, 0.02f);
}

TEST(VoiceBankTest, ItKeepsTheSamplesOfAClipThatIsGone) {
  auto clip = Ramp();
  VoiceBank bank(kRate);
  bank.Apply(Frame(*clip, 1, 0.3));
  clip.reset();  // content unloaded between frames
  ExpectRamp(Left(bank, 3), 0.30f);
  bank.Apply(AudioFrame{});
  bank.ReleaseDropped();
  EXPECT_EQ(Left(bank, 1), std::vector<float>{0.0f});
}

}  // namespace
}  // namespace engine::test
