/*
 * Checks the mixing arithmetic on its own, with no engine, content or device. A table of voices
 * goes through MixVoices, which fills an interleaved stereo buffer and writes each voice's cursor
 * and finished flag back into the voice. The remaining tests check the pure functions that turn a
 * pan or a distance into a gain. Expected values are worked out by hand, so a change to the
 * interpolation, looping or clipping rules shows up as a specific frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_mix.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/spatial.h"

namespace engine::test {
namespace {

// A MixVoice holds a bare pointer to its samples, so these vectors live at namespace scope and
// outlast the cases that Cases() returns.
const std::vector<float> kHalf(8, 0.5f);
const std::vector<float> kRamp = {0.0f, 0.1f, 0.2f, 0.3f};
const std::vector<float> kPair = {0.1f, 0.2f};
const std::vector<float> kStereo = {0.2f, -0.4f, 0.2f, -0.4f};
const std::vector<float> kLoud(8, 0.8f);

// Borrows `samples` without copying: the vector must outlive the voice, so a temporary must not be
// passed. The length is counted in frames, so 4 samples in 2 channels make 2 frames. Group -1
// means no group gain applies.
MixVoice Voice(const std::vector<float>& samples, int channels = 1, int group = -1) {
  MixVoice v;
  v.samples = samples.data();
  v.channels = channels;
  v.frames = samples.size() / static_cast<size_t>(channels);
  v.group = group;
  return v;
}

struct MixCase {
  const char* name;
  std::vector<MixVoice> voices;
  std::vector<float> groupDb;
  std::vector<float> left, right;  // expected output, frame by frame
  std::vector<double> cursors;     // after the mix, per voice
  std::vector<bool> finished;
};

std::vector<MixCase> Cases() {
  std::vector<MixCase> cases;
  {
    // Group gains in dB: 0 and -6 dB (a half).
    MixCase c{"two voices, two groups",
              {Voice(kHalf, 1, 0), Voice(kHalf, 1, 1)},
              {0, -6.0206f},
              std::vector<float>(4, 0.75f),
              std::vector<float>(4, 0.75f),
              {4, 4},
              {false, false}};
    // Each frame sums 0.5 * 1 and 0.5 * 0.5 to 0.75. Four of the eight frames are used, so both
    // cursors stop at 4 and neither voice has finished.
    cases.push_back(c);
  }
  {
    MixVoice right = Voice(kHalf);
    right.gain[0] = 0;
    MixVoice left = Voice(kPair);
    left.gain[1] = 0;
    // Two frames looped over four output frames play twice, which brings the cursor back to 0
    // without finishing.
    left.loop = true;
    cases.push_back({"panned apart",
                     {right, left},
                     {},
                     {0.1f, 0.2f, 0.1f, 0.2f},
                     {0.5f, 0.5f, 0.5f, 0.5f},
                     {4, 0},
                     {false, false}});
  }
  // The clip has two frames and the output four: the rest must be silence, and the voice is
  // finished with its cursor at the clip's end.
  cases.push_back({"stereo keeps its sides",
                   {Voice(kStereo, 2)},
                   {},
                   {0.2f, 0.2f, 0, 0},
                   {-0.4f, -0.4f, 0, 0},
                   {2},
                   {true}});
  {
    MixVoice slow = Voice(kRamp);
    slow.step = 0.5;  // a clip at half the output rate
    // Eight outputs walk the cursor from 0 to 3.5. At 3.5 there is no next frame to blend with, so
    // 0.3 repeats; the ninth finds the cursor at 4 and is silent.
    cases.push_back({"resampled by interpolation, the last frame held",
                     {slow},
                     {},
                     {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0},
                     {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0},
                     {4},
                     {true}});
  }
  {
    MixVoice loop = Voice(kRamp);
    loop.loop = true;
    loop.step = 1.5;
    // The fourth output reads at 2.5, and the step after it lands on 4, which wraps to 0. That is
    // the expected final cursor.
    loop.cursor = 2;
    // 2 -> 3.5 (0.3 blending into the first frame) -> 5 = 1 -> 2.5
    cases.push_back({"a loop blends its end into its start",
                     {loop},
                     {},
                     {0.2f, 0.15f, 0.1f, 0.25f},
                     {0.2f, 0.15f, 0.1f, 0.25f},
                     {0},
                     {false}});
  }
  {
    MixVoice paused = Voice(kHalf);
    paused.paused = true;
    // Starting away from 0 tells a held cursor from one that was reset.
    paused.cursor = 3;
    cases.push_back({"paused is silent and holds", {paused}, {}, {0, 0}, {0, 0}, {3}, {false}});
  }
  // Ten output frames outlast the eight-frame clip, so the voice must advance and finish even
  // though its gain leaves nothing to hear.
  cases.push_back({"a silent group still keeps time",
                   {Voice(kHalf, 1, 0)},
                   {-120},
                   std::vector<float>(10, 0),
                   std::vector<float>(10, 0),
                   {8},
                   {true}});
  // Group 7 is past the single gain given, and that voice must still be heard: 0.8 + 0.8 = 1.6
  // clips to 1, while dropping it would leave 0.8.
  cases.push_back({"the sum is clipped",
                   {Voice(kLoud), Voice(kLoud, 1, 7)},
                   {-6.0206f},
                   {1, 1},
                   {1, 1},
                   {2, 2},
                   {false, false}});
  return cases;
}

TEST(MixVoicesTest, SumsGroupGainsPanAndResampling) {
  // Not const, because MixVoices updates the voices in place and the checks below read them.
  for (MixCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::vector<float> gains;
    for (float db : c.groupDb) gains.push_back(DecibelsToGain(db));
    // The 9s stand for old contents: output that was added to the buffer instead of replacing it
    // would fail in every frame.
    std::vector<float> out(c.left.size() * 2, 9.0f);
    MixVoices(c.voices, gains, out);
    for (size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_NEAR(out[2 * i], c.left[i], 1e-4f) << "left " << i;
      EXPECT_NEAR(out[2 * i + 1], c.right[i], 1e-4f) << "right " << i;
    }
    for (size_t v = 0; v < c.voices.size(); ++v) {
      EXPECT_NEAR(c.voices[v].cursor, c.cursors[v], 1e-9) << "voice " << v;
      EXPECT_EQ(c.voices[v].finished, c.finished[v]) << "voice " << v;
    }
  }
}

TEST(MixVoicesTest, AFinishedVoiceStaysSilent) {
  std::vector<MixVoice> voices = {Voice(kPair)};
  // Room for three stereo frames, one more than the clip has, so the first mix finishes the voice.
  // The second must neither restart it nor leave the earlier samples in the buffer.
  std::vector<float> out(6);
  MixVoices(voices, {}, out);
  ASSERT_TRUE(voices[0].finished);
  MixVoices(voices, {}, out);
  EXPECT_EQ(out, std::vector<float>(6, 0.0f));
}

// Panning only lowers the far side: 0.5 halves the left and leaves the right at 1. A pan out of
// range is clamped, so -3 acts as -1.
TEST(SpatialTest, PanKeepsTheCentreFull) {
  const struct {
    float pan, left, right;
  } cases[] = {{0, 1, 1}, {1, 0, 1}, {-1, 1, 0}, {0.5f, 0.5f, 1}, {-3, 1, 0}};
  for (const auto& c : cases) {
    const StereoGain g = PanGain(c.pan);
    EXPECT_FLOAT_EQ(g.left, c.left) << c.pan;
    EXPECT_FLOAT_EQ(g.right, c.right) << c.pan;
  }
}

// Linear falls from 1 at min to 0 at max: (10 - 6) / (10 - 2) = 0.5. Logarithmic is min /
// distance, so 2 / 8 = 0.25, and it stops falling at max: at 40 with max 10 it stays at 2 / 10 =
// 0.2. A logarithmic min of 0 acts as 1, which gives 1 / 5 = 0.2 at distance 5.
TEST(SpatialTest, DistanceGainByRolloff) {
  using M = AudioRolloffMode;
  const struct {
    M mode;
    float min, max, distance, gain;
  } cases[] = {
      {M::Linear, 0, 10, 0, 1},          {M::Linear, 0, 10, 2.5f, 0.75f},
      {M::Linear, 2, 10, 6, 0.5f},       {M::Linear, 2, 10, 11, 0},
      {M::Logarithmic, 2, 100, 1, 1},    {M::Logarithmic, 2, 100, 8, 0.25f},
      {M::Logarithmic, 2, 10, 40, 0.2f}, {M::Logarithmic, 0, 100, 0.5f, 1},
      {M::Logarithmic, 0, 100, 5, 0.2f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(DistanceGain(c.mode, c.min, c.max, c.distance), c.gain)
        << static_cast<int>(c.mode) << " " << c.min << "-" << c.max << " at " << c.distance;
}

}  // namespace
}  // namespace engine::test
