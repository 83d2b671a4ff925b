/*
 * Plays sounds through the audio manager in a hand-stepped engine and checks what comes out:
 * voices sent to the device, items waiting for reuse, mixer levels and log lines. Tests start the
 * manager, request sounds, then step frames of 1/64 s, since voices and clip ends show up only
 * after a step. Later tests drive the fades of a single item directly, and the last one checks the
 * pure naming and decibel helpers without an engine.
 */
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_item.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/audio/audio_test_support.h"

namespace KeltoExtension {
namespace {

using audio_test::AudioTest;
using Type = AudioMixerGroupType;

// Linear gain to decibels: 1 gives 0, 0.5 gives about -6.02 and 0.6 about -4.44. Zero would give
// minus infinity, so silence is compared with -120 instead.
float DbOf(float v) { return 20 * std::log10(v); }

class AudioManagerTest : public AudioTest {};

TEST_F(AudioManagerTest, FreshInstallAppliesTheManagersDefaultsToTheMixer) {
  const struct { float music, sfx; } cases[] = {{1, 1}, {0.5f, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.music);
    // The defaults live outside the manager, so those of the previous case must go before the next
    // manager sets its own.
    KeltoAudioSettings::defaultVolums().clear();
    // 7 dB is a level that no case expects, so a parameter the manager fails to write shows up as
    // a mismatch.
    mixer().SetFloat("MasterVolume", 7);
    mixer().SetFloat("BgMusicVolume", 7);
    mixer().SetFloat("SfxVolume", 7);
    PlaceManager();
    // Set between placing and the first frame, because the manager's Start reads these fields on
    // that frame.
    manager->defaultBGMusicVolume = c.music;
    manager->defaultSfxVolume = c.sfx;
    Frames(1);
    EXPECT_NEAR(Db("MasterVolume"), 0, 1e-3);
    EXPECT_NEAR(Db("BgMusicVolume"), DbOf(c.music), 1e-3);
    EXPECT_NEAR(Db("SfxVolume"), DbOf(c.sfx), 1e-3);
    EXPECT_FALSE(store->HasKey("audio_volumn_SFX")) << "defaults are not written";
    // The old manager has to be gone before the next case places another, or two would act on the
    // same mixer.
    engine::GameObject::Destroy(&manager->gameObject());
    Frames(1);
  }
}

TEST_F(AudioManagerTest, TheAuthoredTemplateRoutesEachSoundToItsGroup) {
  StartManager();
  EXPECT_NEAR(Db("BgMusicVolume"), DbOf(0.6f), 1e-3) << "authored music default";
  AudioItem* fx = manager->PlaySFX(Clip(1));
  manager->ChangeBGMusic(Clip(3));
  ASSERT_TRUE(fx && manager->bgAudioItem());
  EXPECT_EQ(fx->source()->outputAudioMixerGroup->path(), "Master/Sfx");
  EXPECT_EQ(manager->bgAudioItem()->source()->outputAudioMixerGroup->path(), "Master/BgMusic");
  // Items are children of the manager, which is why other tests use its childCount as the number
  // of items ever made.
  EXPECT_EQ(fx->transform().parent(), &manager->transform());
  ASSERT_NE(manager->buttonClickAudio, nullptr);
  manager->PlayButtonClickSFX();
  Frames(1);
  EXPECT_EQ(Voices(manager->buttonClickAudio), 1);
}

// With the time scale at 0 the game clock stands still, so only a timer on real time can bring the
// item back. After 128 frames (2 s) it is still out; 8 frames more and it is spare, inactive and
// silent.
TEST_F(AudioManagerTest, EffectItemReturnsToTheQueueAfterClipLengthOfRealTimeEvenWhilePaused) {
  StartManager();
  const engine::AudioClip* twoSeconds = Clip(2);
  AudioItem* item = manager->PlaySFX(twoSeconds);
  ASSERT_NE(item, nullptr);
  engine::Time::SetTimeScale(0);
  Seconds(2.0);
  EXPECT_EQ(manager->SpareItemCount(), 0u);
  EXPECT_TRUE(item->gameObject().activeSelf());
  Seconds(0.125);
  EXPECT_EQ(manager->SpareItemCount(), 1u);
  EXPECT_TRUE(item->IsSpare());
  EXPECT_FALSE(item->gameObject().activeSelf());
  EXPECT_EQ(Voices(twoSeconds), 0);
  engine::Time::SetTimeScale(1);

  EXPECT_EQ(manager->PlaySFX(twoSeconds), item) << "the spare item is reused";
  EXPECT_EQ(manager->SpareItemCount(), 0u);
  Frames(1);
  EXPECT_EQ(Voices(twoSeconds), 1);
}

// The null entry in the list is skipped, so three items are made. At 0.75 s the two 0.5 s clips
// have ended while the 1 s clip still plays, leaving two spares. The third request below therefore
// has to create an item: 3 + 1 = 4 children.
TEST_F(AudioManagerTest, EffectsPlayedTogetherTakeSeparateItemsOldestSpareFirst) {
  StartManager();
  const engine::AudioClip *a = Clip(0.5), *b = Clip(0.5), *c = Clip(1);
  manager->PlaySFX({a, b, nullptr, c});
  Frames(1);
  EXPECT_EQ(Voices(a) + Voices(b) + Voices(c), 3) << "all at once";
  Seconds(0.75);
  ASSERT_EQ(manager->SpareItemCount(), 2u);
  AudioItem* first = manager->GetAudioItem(Type::SFX);
  AudioItem* second = manager->GetAudioItem(Type::SFX);
  AudioItem* fresh = manager->GetAudioItem(Type::SFX);
  EXPECT_NE(first, second);
  EXPECT_NE(fresh, first);
  EXPECT_NE(fresh, second);
  EXPECT_EQ(manager->transform().childCount(), 4u) << "three effect items and the new one";
}

// Both ways of recycling lead to the same queue. Were the item queued twice, the two requests at
// the end would hand one item to two callers, and the second sound would cut off the first.
TEST_F(AudioManagerTest, RecyclingTwiceQueuesTheItemOnce) {
  StartManager();
  AudioItem* item = manager->GetAudioItem(Type::SFX);
  item->Recyle();
  manager->RecycleAudioItem(item);
  EXPECT_EQ(manager->SpareItemCount(), 1u);
  EXPECT_EQ(manager->GetAudioItem(Type::SFX), item);
  EXPECT_NE(manager->GetAudioItem(Type::SFX), item);
}

// The destroyed item was queued ahead of the other one, so the request has to step over a dead
// entry to reach a live one. The frame in between lets the destruction take effect.
TEST_F(AudioManagerTest, SpareItemDestroyedElsewhereIsSkipped) {
  StartManager();
  AudioItem* gone = manager->GetAudioItem(Type::SFX);
  AudioItem* kept = manager->GetAudioItem(Type::SFX);
  gone->Recyle();
  kept->Recyle();
  engine::GameObject::Destroy(&gone->gameObject());
  Frames(1);
  EXPECT_EQ(manager->GetAudioItem(Type::SFX), kept);
}

TEST_F(AudioManagerTest, PositionedEffectIsFullySpatialUntilRecycled) {
  StartManager();
  AudioItem* item = manager->Play3DSFX(Clip(0.5), {3, 4, 5}, 30, engine::AudioRolloffMode::Linear);
  ASSERT_NE(item, nullptr);
  // This reference stays good after recycling because the item is deactivated and kept, not
  // destroyed; the check of spatialBlend below relies on that.
  const engine::AudioSource& s = *item->source();
  EXPECT_EQ(item->transform().position(), engine::Vector3(3, 4, 5));
  EXPECT_EQ(s.spatialBlend, 1);
  EXPECT_EQ(s.minDistance, 0);
  EXPECT_EQ(s.maxDistance, 30);
  EXPECT_EQ(s.rolloffMode, engine::AudioRolloffMode::Linear);
  Seconds(0.75);
  EXPECT_TRUE(item->IsSpare());
  EXPECT_EQ(s.spatialBlend, 0) << "a reused item must not play flat sounds in 3D";
  EXPECT_EQ(manager->PlaySFX(Clip(0.5)), item);
}

// Timeline from T: 3 frames make 0.047 s, well inside the 0.5 s delay, and 36 more make 39/64 =
// 0.61 s, past it. The clips last 2 s, so the first play is still sounding at the end and two
// voices mean two accepted requests.
TEST_F(AudioManagerTest, ThrottledEffectPlaysOncePerDelayPerClip) {
  StartManager();
  Seconds(1);  // real time starts at 0, which the first delay would swallow
  const engine::AudioClip* c = Clip(2);
  const engine::AudioClip* other = Clip(2);
  manager->PlayDelaySFX(c, 0.5f);  // at T
  Frames(3);
  EXPECT_EQ(Voices(c), 1);
  manager->PlayDelaySFX(c, 0.5f);      // at T + 0.047: dropped
  manager->PlayDelaySFX(other, 0.5f);  // another clip keeps its own throttle
  Frames(1);
  EXPECT_EQ(Voices(c), 1);
  EXPECT_EQ(Voices(other), 1);
  Frames(35);
  manager->PlayDelaySFX(c, 0.5f);  // at T + 0.61
  Frames(1);
  EXPECT_EQ(Voices(c), 2);
}

// At 0.5 s the request is refused under the 1 s delay but leaves its own 0.1 s behind. At 0.625 s
// the next one passes, which the old 1 s delay would have refused.
TEST_F(AudioManagerTest, ThrottleDelayOfARequestGovernsTheNext) {
  StartManager();
  Seconds(1);
  const engine::AudioClip* c = Clip(3);
  manager->PlayDelaySFX(c, 1.0f);  // played; the next must wait 1 s
  Seconds(0.5);
  manager->PlayDelaySFX(c, 0.1f);  // dropped, but the delay is now 0.1 s
  Seconds(0.125);
  manager->PlayDelaySFX(c, 0.1f);
  Frames(1);
  EXPECT_EQ(Voices(c), 2);
}

TEST_F(AudioManagerTest, MusicRestartsOnlyForANewClipOrAnOverride) {
  StartManager();
  const engine::AudioClip* song = Clip(4);
  const engine::AudioClip* other = Clip(4);
  manager->ChangeBGMusic(song);
  AudioItem* music = manager->bgAudioItem();
  ASSERT_NE(music, nullptr);
  // The ID is 0 until music has been played, and it serves below to tell whether the current clip
  // has changed.
  const int32_t id = manager->playingBGMusicID();
  EXPECT_NE(id, 0);
  Seconds(1);
  manager->ChangeBgMusic(song);
  Frames(1);
  EXPECT_GT(music->source()->time(), 0.9f) << "the same clip keeps playing";
  manager->ChangeBGMusic(song, true);
  Frames(1);
  EXPECT_LT(music->source()->time(), 0.05f) << "an override restarts it";
  // Even with the override a null clip changes nothing, so the ID stays that of the song.
  manager->ChangeBGMusic(nullptr, true);
  EXPECT_EQ(manager->playingBGMusicID(), id);
  manager->PlayBgMusic(other);
  EXPECT_EQ(manager->bgAudioItem(), music) << "one item plays all music";
  EXPECT_NE(manager->playingBGMusicID(), id);
  EXPECT_TRUE(music->source()->loop);
  // 6 s is longer than the 4 s clip, so music that did not loop would have ended and its item
  // would be in the spare queue.
  Seconds(6);
  EXPECT_TRUE(music->IsPlaying()) << "music loops and is never recycled";
  EXPECT_EQ(manager->SpareItemCount(), 0u);
}

// Pausing also sets the volume to 0, and unpausing puts it back to 1. The position holds at about
// 1 s through the paused second, whereas a replay from the paused state starts again at the
// beginning.
TEST_F(AudioManagerTest, MusicPauseUnpauseAndReplay) {
  StartManager();
  manager->PauseBGMusic();  // no music yet: nothing happens
  manager->ChangeBGMusic(Clip(4));
  AudioItem& music = *manager->bgAudioItem();
  Seconds(1);
  manager->PauseBGMusic();
  Seconds(1);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.source()->volume, 0);
  EXPECT_NEAR(music.source()->time(), 1, 0.05);
  manager->UnPauseBGMusic();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.source()->volume, 1);
  manager->PauseBGMusic();
  manager->ReplayBGMusic();
  Frames(1);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_LT(music.source()->time(), 0.05f);
}

// The null check has to come before an item is taken: an item fetched for a missing clip would
// show up as a child of the manager.
TEST_F(AudioManagerTest, MissingClipIsIgnoredByEveryPlay) {
  StartManager();
  EXPECT_EQ(manager->PlaySFX(nullptr), nullptr);
  EXPECT_EQ(manager->Play3DSFX(nullptr, {1, 2, 3}), nullptr);
  EXPECT_EQ(manager->PlaySound(nullptr, Type::BgMusic, true), nullptr);
  manager->PlayDelaySFX(nullptr, 1);
  manager->ChangeBGMusic(nullptr, true);
  manager->buttonClickAudio = nullptr;
  manager->PlayButtonClickSFX();
  EXPECT_EQ(manager->bgAudioItem(), nullptr);
  EXPECT_EQ(manager->playingBGMusicID(), 0);
  EXPECT_EQ(manager->transform().childCount(), 0u) << "no item was taken";
}

// The hand-built mixer has a group named Effects where the manager looks for Sfx. The effect still
// gets an item, but with no output group, and the log names the missing one.
TEST_F(AudioManagerTest, MixerWithoutAGroupIsReportedNotGuessed) {
  engine::AudioMixer broken;
  for (const char* name : {"Master", "BgMusic", "Effects"}) {
    broken.groups.emplace_back().name = name;
    // The first group, Master, stays without a parent as the root; the others hang below it.
    if (broken.groups.size() > 1) broken.groups.back().parent = "Master";
  }
  broken.exposed = {{"MasterVolume", "Master"}, {"BgMusicVolume", "BgMusic"}};
  broken.OnLoaded();
  PlaceManager().mainMixer = &broken;
  Frames(1);
  // Cleared after the start frame, so the message found below must come from PlaySFX.
  engine::Log::Get().Clear();
  AudioItem* item = manager->PlaySFX(Clip(1));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->source()->outputAudioMixerGroup, nullptr);
  EXPECT_TRUE(engine::Log::Get().Contains("no group Sfx"));
}

// Each test starts with an item already playing a 10 s clip, longer than any of them runs, so a
// stop or a change of volume comes from the fade and not from the clip's end.
class AudioItemFadeTest : public AudioTest {
 protected:
  AudioItemFadeTest() {
    StartManager();
    item = manager->PlaySound(Clip(10), Type::BgMusic, true);
  }
  AudioItem* item = nullptr;
  engine::AudioSource& source() { return *item->source(); }
};

// A step removes speed times frame time of what is left: at speed 8 that is 1/8, so the volume
// goes 1, 0.875, 0.766. This never reaches 0, so the fade ends at 0.01 or below, after 35 steps,
// well within the 64 frames of the second waited.
TEST_F(AudioItemFadeTest, PauseSmoothlyFadesOutThenPauses) {
  item->PauseSmoothy(8);
  const float first = source().volume;
  EXPECT_NEAR(first, 1 - 8 * kFrame, 1e-5) << "the first step runs at once";
  Frames(1);
  EXPECT_NEAR(source().volume, first - first * 8 * kFrame, 1e-5);
  EXPECT_TRUE(item->IsPlaying());
  Seconds(1);
  EXPECT_LE(source().volume, 0.01f);
  EXPECT_FALSE(item->IsPlaying());
  EXPECT_FALSE(item->IsFading());
}

TEST_F(AudioItemFadeTest, UnpauseSmoothlyFadesInWhileStillPaused) {
  item->PauseImmedietely();
  item->UnpauseSmoothy(8);
  Frames(2);
  EXPECT_GT(source().volume, 0);
  EXPECT_FALSE(item->IsPlaying()) << "unpaused only once the fade ends";
  Seconds(1);
  EXPECT_TRUE(item->IsPlaying());
  EXPECT_GE(source().volume, 0.99f);
}

// At speed 4 a step takes 1/16, so a fade-out left running would reach 0.01 after 72 steps and
// pause the source. The 96 frames of 1.5 s are enough to expose it.
TEST_F(AudioItemFadeTest, ANewFadeOrAnImmediateChangeStopsTheRunningFade) {
  item->PauseSmoothy(4);
  Frames(4);
  item->UnpauseSmoothy(4);
  Seconds(1.5);
  EXPECT_TRUE(item->IsPlaying()) << "the old fade's pause never came";
  EXPECT_GE(source().volume, 0.99f);

  item->PauseSmoothy(4);
  Frames(2);
  item->UnpauseImmedietely();
  Seconds(1.5);
  // Exactly 1, not merely 0.99 or more: the immediate change sets the volume itself and no later
  // fade step may move it.
  EXPECT_EQ(source().volume, 1);
  EXPECT_TRUE(item->IsPlaying());
}

// Speed 1000 times 1/64 s is about 15.6, which unclamped would take the volume to about -14.6.
// Limited to 1, the step lands exactly on 0, and the pause follows by the next frame.
TEST_F(AudioItemFadeTest, FadeSpeedIsClampedSoVolumeNeverOvershoots) {
  item->PauseSmoothy(1000);
  EXPECT_EQ(source().volume, 0);
  Frames(1);
  EXPECT_FALSE(item->IsPlaying());
}

TEST(AudioUltilitiesTest, NamesPerGroupAndDecibels) {
  // The mixer spells the group Sfx while the stored key uses SFX, so the two names are not
  // interchangeable. The value 7 lies outside the listed groups and falls back to the effects
  // names.
  const struct {
    int type;
    std::string_view group, parameter, key;
  } cases[] = {{0, "Master", "MasterVolume", "Master"},
               {1, "BgMusic", "BgMusicVolume", "BgMusic"},
               {2, "Sfx", "SfxVolume", "SFX"},
               {7, "Sfx", "SfxVolume", "SFX"}};
  for (const auto& c : cases) {
    const auto t = static_cast<Type>(c.type);
    EXPECT_EQ(AudioUltilities::GetMixerGroupName(t), c.group);
    EXPECT_EQ(AudioUltilities::GetVolumnParamName(t), c.parameter);
    EXPECT_EQ(AudioUltilities::GetTypeName(t), c.key);
  }
  EXPECT_NEAR(AudioUltilities::GetDbValue(1), 0, 1e-4);
  // Zero has no finite logarithm; -120 dB is the floor, a gain of one millionth.
  EXPECT_NEAR(AudioUltilities::GetDbValue(0), -120, 1e-3);
  EXPECT_NEAR(AudioUltilities::GetDbValue(0.5f), -6.0206f, 1e-3);
}

}  // namespace
}  // namespace KeltoExtension
