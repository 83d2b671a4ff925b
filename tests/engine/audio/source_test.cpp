/*
 * Steps AudioSource components through the engine at 60 frames a second and checks them from two
 * sides: what the source says of itself (isPlaying, time) and what the last AudioFrame tells the
 * device. Tests set up a source, call Play, advance with Frames and then read Sent(), which
 * changes only as frames run. The device keeps its own play head for each voice, so ids, seek
 * counts and flags in the frame matter as much as the times.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine::test {
namespace {

class SourceTest : public AudioTest {
 protected:
  // Makes a new speaker on each call and leaves earlier ones in place. The clip is set after
  // AddComponent, so the source is silent until the test calls Play itself.
  AudioSource* Source(AudioClip* clip, Vector3 at = Vector3(0)) {
    GameObject* go = GameObject::Create("Speaker");
    go->transform().SetPosition(at);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = clip;
    return s;
  }
  // A reference to the latest frame. Copy out any value that is to be compared after more frames
  // have run.
  const AudioFrame& Sent() const { return audio.lastFrame(); }
};

TEST_F(SourceTest, ANonLoopingClipStopsAfterItsLengthOfHostTime) {
  const struct {
    double seconds;
    float pitch;
    // seconds / pitch * 60, rounded up: 0.5 s at pitch 2 gives 15, 0.25 s at pitch 0.5 gives 30,
    // and 0.01 s gives 0.6, which still takes one whole frame.
    int frames;  // the first frame it no longer plays
  } cases[] = {{1.0, 1, 60}, {0.5, 2, 15}, {0.25, 0.5, 30}, {0.01, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    AudioSource* s = Source(Clip(c.seconds));
    s->pitch = c.pitch;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // Stops one frame short of the end. In the 0.01 s case this is Frames(0), so the check follows
    // straight after Play.
    Frames(c.frames - 1);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0) << "rewound at the end";
  }
}

TEST_F(SourceTest, PlaybackIgnoresTheTimeScaleButHoldsOnTheListenersPause) {
  AudioSource* s = Source(Clip(1));
  s->Play();
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(s->time(), 0.5, 1e-6) << "a paused game still hears its sounds";
  // A static setting for all sources at once. Unlike AudioSource::Pause, it leaves isPlaying true.
  AudioListener::pause() = true;
  // Sixty frames are twice the half second left in the clip, so a pause that failed to hold would
  // end it here.
  Frames(60);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5, 1e-6);
  EXPECT_TRUE(Sent().paused);
  AudioListener::pause() = false;
  Frames(30);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceTest, ALoopKeepsPlayingAndWrapsItsTime) {
  AudioSource* s = Source(Clip(1));
  s->loop = true;
  s->Play();
  // 90 frames are 1.5 s; less one full turn of the 1 s clip, the time reads 0.5.
  Frames(90);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5, 1e-6);
  ASSERT_EQ(Sent().voices.size(), 1u);
  EXPECT_TRUE(Sent().voices[0].loop);
}

TEST_F(SourceTest, PauseHoldsStopRewindsPlayRestarts) {
  AudioSource* s = Source(Clip(1));
  s->Play();
  Frames(15);
  s->Pause();
  Frames(30);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25, 1e-6);
  ASSERT_EQ(Sent().voices.size(), 1u) << "a paused voice stays with the device";
  // The voice is sent with a flag and not left out, because the device drops voices missing from a
  // frame and would lose its place in the clip.
  EXPECT_TRUE(Sent().voices[0].paused);
  s->UnPause();
  Frames(15);
  EXPECT_NEAR(s->time(), 0.5, 1e-6);

  // Kept by value, since the next frame replaces what Sent() shows.
  const uint32_t id = Sent().voices[0].id;
  // Play on a source already at 0.5 s starts over, so one frame later the time is 1/60. The device
  // ignores the time sent for an id it knows, so only a new id makes it start again as well.
  s->Play();
  Frames(1);
  EXPECT_NEAR(s->time(), 1.0 / 60, 1e-6);
  EXPECT_NE(Sent().voices[0].id, id) << "a restart is a new playback for the device";

  s->SetTime(0.75f);
  Frames(1);
  // A changed seek count tells the device to take the game's time for a voice it already has. The
  // time sent includes the frame just run: 0.75 + 1/60, about 0.767.
  EXPECT_EQ(Sent().voices[0].seek, 1u);
  EXPECT_NEAR(Sent().voices[0].time, 0.75 + 1.0 / 60, 1e-6);
  s->Stop();
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  EXPECT_TRUE(Sent().voices.empty());
}

TEST_F(SourceTest, OneShotsPlayOverTheMainClipAndEndOnTheirOwn) {
  AudioClip* shot = Clip(0.25);
  AudioSource* s = Source(Clip(1));
  s->PlayOneShot(shot, 0.5f);
  // A one-shot alone makes the source count as playing, for 0.25 s or 15 frames.
  EXPECT_TRUE(s->isPlaying());
  Frames(15);
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  Frames(30);
  s->PlayOneShot(shot, 0.5f);
  s->PlayOneShot(shot);
  Frames(1);
  ASSERT_EQ(Sent().voices.size(), 3u);
  // Indices 1 and 2 are taken as the one-shots in the order of the calls, behind the main clip at
  // 0.
  EXPECT_FLOAT_EQ(Sent().voices[1].gain[0], 0.5f);
  EXPECT_FLOAT_EQ(Sent().voices[2].gain[0], 1.0f);
  EXPECT_NEAR(s->time(), 31.0 / 60, 1e-6) << "one-shots leave the main clip alone";
  // The one-shots have now had 16 frames and needed 15. The main clip is at 46 of its 60 and is
  // the voice that remains.
  Frames(15);
  EXPECT_EQ(Sent().voices.size(), 1u);
  s->Stop();
  s->PlayOneShot(shot);
  // A null clip adds no voice, so the count below stays at one.
  s->PlayOneShot(nullptr);
  Frames(1);
  EXPECT_EQ(Sent().voices.size(), 1u);
}

TEST_F(SourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  GameObject* go = GameObject::Create("Radio");
  // Inactive before the component is added, so the source does not wake until SetActive(true).
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->clip = Clip(1);
  s->Play();
  EXPECT_FALSE(s->isPlaying()) << "an inactive source cannot play";
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying()) << "playOnAwake";
  Frames(10);
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  // With this off, activating the object starts nothing, which also shows that the playback cut
  // off above is not resumed.
  s->playOnAwake = false;
  go->SetActive(true);
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  GameObject::Destroy(go);
  Frames(1);
  Frames(1);
  EXPECT_TRUE(Sent().voices.empty()) << "a destroyed source leaves the device";
}

TEST_F(SourceTest, TheDeviceHearsVolumePositionAndGroup) {
  GameObject* ear = GameObject::Create("Camera");
  ear->AddComponent<AudioListener>();
  // Each gain is volume (0.8) times distance falloff times pan. For "right, half way", linear
  // falloff is (20 - 10) / 20 = 0.5, so the right ear gets 0.4, and the left gets 0 for a sound
  // fully to the right.
  const struct {
    const char* name;
    Vector3 at;
    float earYaw;
    // Falloff and pan are blended separately, not the finished gains. At 0.5 the falloff goes from
    // 1 to 0.75 and the left pan from 1 to 0.5: right 0.8 * 0.75 = 0.6, left half of that, 0.3.
    float blend;
    AudioRolloffMode mode;
    // Logarithmic falloff is minimum over distance, held from the maximum on: at 50 with 2 and 10
    // it stays at 2/10, giving 0.16. With a minimum of 0 it acts as 1 / distance: 0.8 / 4 = 0.2.
    float minDistance, maxDistance;
    float left, right;
  } cases[] = {
      {"flat", {10, 0, 0}, 0, 0, AudioRolloffMode::Linear, 0, 20, 0.8f, 0.8f},
      {"right, half way", {10, 0, 0}, 0, 1, AudioRolloffMode::Linear, 0, 20, 0, 0.4f},
      {"turned round, left", {10, 0, 0}, 180, 1, AudioRolloffMode::Linear, 0, 20, 0.4f, 0},
      {"ahead", {0, 0, 5}, 0, 1, AudioRolloffMode::Linear, 0, 10, 0.4f, 0.4f},
      {"beyond the range", {0, 0, 30}, 0, 1, AudioRolloffMode::Linear, 0, 20, 0, 0},
      {"inside the minimum", {0, 0, 2}, 0, 1, AudioRolloffMode::Linear, 3, 20, 0.8f, 0.8f},
      {"inverse distance", {0, 0, 4}, 0, 1, AudioRolloffMode::Logarithmic, 0, 100, 0.2f, 0.2f},
      {"held past the maximum",
       {0, 0, 50},
       0,
       1,
       AudioRolloffMode::Logarithmic,
       2,
       10,
       0.16f,
       0.16f},
      {"half blended", {10, 0, 0}, 0, 0.5f, AudioRolloffMode::Linear, 0, 20, 0.3f, 0.6f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ear->transform().SetRotation(math::Euler({0, c.earYaw, 0}));
    AudioSource* s = Source(Clip(1), c.at);
    s->volume = 0.8f;
    s->spatialBlend = c.blend;
    s->rolloffMode = c.mode;
    s->minDistance = c.minDistance;
    s->maxDistance = c.maxDistance;
    s->Play();
    Frames(1);
    ASSERT_EQ(Sent().voices.size(), 1u);
    EXPECT_NEAR(Sent().voices[0].gain[0], c.left, 1e-5f);
    EXPECT_NEAR(Sent().voices[0].gain[1], c.right, 1e-5f);
    EXPECT_EQ(Sent().voices[0].group, -1);
    GameObject::Destroy(&s->gameObject());
    // Lets the destroyed speaker leave, as the next case asserts exactly one voice.
    Frames(1);
  }
}

TEST_F(SourceTest, MuteListenerVolumeAndMixerGroupsReachTheDevice) {
  // -6.0206 dB is a factor of 10^(-6.0206 / 20), or 0.5. Only Master has it, so the 0.5 expected
  // for Sfx must come down from its parent.
  dir.Write("Mixer.json", R"({"$type": "AudioMixer",
      "groups": [{"name": "Master", "volume": -6.0206}, {"name": "Sfx", "parent": "Master"}]})");
  auto* mixer = content.Load<AudioMixer>("Mixer");
  AudioSource* a = Source(Clip(1));
  AudioSource* b = Source(Clip(1));
  AudioSource* c = Source(Clip(1));
  a->outputAudioMixerGroup = b->outputAudioMixerGroup = mixer->FindMatchingGroups("Sfx")[0];
  b->mute = true;
  AudioListener::volume() = 0.5f;
  for (AudioSource* s : {a, b, c}) s->Play();
  Frames(1);
  const AudioFrame& f = Sent();
  ASSERT_EQ(f.voices.size(), 3u);
  ASSERT_EQ(f.groupGains.size(), 1u) << "one entry per group in use";
  EXPECT_NEAR(f.groupGains[0], 0.5f, 1e-4f);
  EXPECT_EQ(f.voices[0].group, 0);
  EXPECT_EQ(f.voices[1].group, 0);
  EXPECT_EQ(f.voices[2].group, -1);
  // The listener's 0.5 is already in the voice gain, while the group's 0.5 is sent apart in
  // groupGains for the device to multiply in.
  EXPECT_FLOAT_EQ(f.voices[0].gain[0], 0.5f);
  EXPECT_EQ(f.voices[1].gain[0], 0) << "muted";
  EXPECT_TRUE(b->isPlaying()) << "a muted source keeps time";
}

TEST_F(SourceTest, ContentRoutesASourceToTheFirstMatchingGroup) {
  dir.Write("Mixer.json", R"({"$type": "AudioMixer",
      "groups": [{"name": "Master"}, {"name": "Sfx", "parent": "Master"}]})");
  dir.Write("Speaker.json", R"({"components": [
      {"$type": "AudioSource", "mixer": "Mixer", "mixerGroup": "Sfx"}]})");
  auto* s = content.Instantiate<AudioSource>("Speaker");
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->outputAudioMixerGroup, nullptr);
  // The path runs from the root group down, which shows that the name "Sfx" alone found a nested
  // group.
  EXPECT_EQ(s->outputAudioMixerGroup->path(), "Master/Sfx");
}

}  // namespace
}  // namespace engine::test
