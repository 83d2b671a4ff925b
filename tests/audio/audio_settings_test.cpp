/*
 * Checks the stored audio and vibration settings from both ends: what a change writes to the store
 * and announces, and what the mixer, the UI controls and the haptics provider make of it. Settings
 * can be read and written without a manager, but the mixer follows them only while a started
 * manager exists, so tests that look at decibels start one first. The store and the mixer come
 * from the shared fixture, which also records each haptic pulse.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_setting_slider.h"
#include "audio/audio_toggle.h"
#include "audio/kelto_audio_settings.h"
#include "audio/vibrate_toggler.h"
#include "audio/vibrator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "kit/kelto_e_manager.h"
#include "kit/player_datas.h"
#include "tests/audio/audio_test_support.h"

namespace KeltoExtension {
namespace {

using audio_test::AudioTest;
using Type = AudioMixerGroupType;

// Expected level of a group that is on, for example -10.46 for 0.3. A group that is off is
// compared with -120, as the logarithm of 0 is not finite.
float DbOf(float v) { return 20 * std::log10(v); }

class AudioSettingsTest : public AudioTest {};

TEST_F(AudioSettingsTest, StoredKeysAndDefaultsPerGroup) {
  const struct {
    Type type;
    const char *onKey, *volumeKey;
  } cases[] = {{Type::Master, "is_audio_on_Master", "audio_volumn_Master"},
               {Type::BgMusic, "is_audio_on_BgMusic", "audio_volumn_BgMusic"},
               {Type::SFX, "is_audio_on_SFX", "audio_volumn_SFX"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.onKey);
    EXPECT_TRUE(KeltoAudioSettings::IsOn(c.type));
    EXPECT_EQ(KeltoAudioSettings::GetVolumn(c.type), 1) << "every default is 1 before a manager";
    KeltoAudioSettings::SetVolumn(c.type, 0.25f);
    KeltoAudioSettings::SetOn(c.type, false);
    // The fallback of -1 is never a valid setting, so reading it back would mean that the key was
    // not written.
    EXPECT_EQ(store->GetFloat(c.volumeKey, -1), 0.25f);
    EXPECT_EQ(store->GetInt(c.onKey, -1), 0);
    store->SetInt(c.onKey, 2);
    EXPECT_FALSE(KeltoAudioSettings::IsOn(c.type)) << "only 1 means on";
  }
  KeltoAudioSettings::SetDefault(Type::BgMusic, 0.4f);
  // The list is indexed by group in the order Master, BgMusic, SFX; setting one default leaves the
  // others at 1.
  EXPECT_EQ(KeltoAudioSettings::defaultVolums(), (std::vector<float>{1, 0.4f, 1}));
}

// Groups are on by default, so the toggle switches music off, and the handler must already read
// false. Each change raises its own event only, hence exactly two entries.
TEST_F(AudioSettingsTest, ChangesRaiseTheirEventWithTheGroupAfterStoring) {
  std::vector<std::pair<char, Type>> heard;
  auto state = KeltoAudioSettings::OnChangeAudioState.Subscribe([&](Type t) {
    EXPECT_EQ(KeltoAudioSettings::IsOn(t), false) << "already stored";
    heard.push_back({'s', t});
  });
  auto volume = KeltoAudioSettings::OnChangeAudioVolumn.Subscribe([&](Type t) {
    heard.push_back({'v', t});
  });
  KeltoAudioSettings::Toggle(Type::BgMusic);
  KeltoAudioSettings::SetVolumn(Type::SFX, 0.5f);
  EXPECT_EQ(heard, (std::vector<std::pair<char, Type>>{{'s', Type::BgMusic}, {'v', Type::SFX}}));
}

// Switching off silences the mixer but leaves the stored 0.3 alone, so switching on again can
// bring back -10.46 dB.
TEST_F(AudioSettingsTest, SwitchingAGroupOffAndOnRestoresItsStoredVolume) {
  StartManager();
  KeltoAudioSettings::SetVolumn(Type::SFX, 0.3f);
  EXPECT_NEAR(Db("SfxVolume"), DbOf(0.3f), 1e-3);
  KeltoAudioSettings::SetOn(Type::SFX, false);
  EXPECT_NEAR(Db("SfxVolume"), -120, 1e-2);
  EXPECT_NEAR(Db("BgMusicVolume"), DbOf(0.6f), 1e-3) << "groups are independent";
  KeltoAudioSettings::Toggle(Type::SFX);
  EXPECT_NEAR(Db("SfxVolume"), DbOf(0.3f), 1e-3) << "the stored volume, not 1";
}

TEST_F(AudioSettingsTest, MasterScalesEveryGroupBelowIt) {
  StartManager();
  KeltoAudioSettings::SetVolumn(Type::Master, 0.5f);
  auto groups = mixer().FindMatchingGroups("Sfx");
  ASSERT_EQ(groups.size(), 1u);
  // Gain multiplies a group's own level by that of its parent: effects at 1 under a master at 0.5
  // give 0.5. With the master off the product is about a millionth, within the tolerance of 0.
  EXPECT_NEAR(groups.front()->Gain(), 0.5f, 1e-4);
  KeltoAudioSettings::SetOn(Type::Master, false);
  EXPECT_NEAR(mixer().FindMatchingGroups("BgMusic").front()->Gain(), 0, 1e-4);
}

// The values go into the store before the manager exists, since its Start carries them to the
// mixer. Music that is stored as off ends at -120 dB whatever its volume.
TEST_F(AudioSettingsTest, StoredSettingsOfAnEarlierRunReachTheMixerAtStart) {
  store->SetInt("is_audio_on_BgMusic", 0);
  store->SetFloat("audio_volumn_SFX", 0.1f);
  store->SetFloat("audio_volumn_Master", 0.8f);
  StartManager();
  EXPECT_NEAR(Db("MasterVolume"), DbOf(0.8f), 1e-3);
  EXPECT_NEAR(Db("BgMusicVolume"), -120, 1e-2);
  EXPECT_NEAR(Db("SfxVolume"), DbOf(0.1f), 1e-3);
}

TEST_F(AudioSettingsTest, AStoredVolumeOutsideZeroToOneReadsAsTheDefault) {
  engine::Log::Get().Clear();
  KeltoAudioSettings::SetDefault(Type::SFX, 0.3f);
  // NaN compares false with everything, so a range check must be written so that it also ends at
  // the default.
  for (float stored : {-0.1f, 1.5f, std::nanf(""), INFINITY}) {
    store->SetFloat("audio_volumn_SFX", stored);
    EXPECT_EQ(KeltoAudioSettings::GetVolumn(Type::SFX), 0.3f) << stored;
  }
  store->SetString("audio_volumn_SFX", "loud");
  EXPECT_EQ(KeltoAudioSettings::GetVolumn(Type::SFX), 0.3f);
  // Five reads of bad values leave a single log line for the key, so a setting that is read often
  // does not flood the log.
  EXPECT_EQ(engine::Log::Get().Count("stored setting 'audio_volumn_SFX'"), 1u);
}

TEST_F(AudioSettingsTest, ADestroyedManagerNoLongerHearsSettings) {
  StartManager();
  engine::GameObject::Destroy(&manager->gameObject());
  Frames(1);
  // 3 dB is a marker: a manager still listening would overwrite it with about -6.02 for the volume
  // set next.
  mixer().SetFloat("SfxVolume", 3);
  KeltoAudioSettings::SetVolumn(Type::SFX, 0.5f);
  EXPECT_EQ(Db("SfxVolume"), 3);
}

class SettingsControlTest : public AudioTest {
 protected:
  template <class C>
  C* Control(engine::ui::Toggle*& toggle) {
    // The control is not handed its toggle and has to find it on its own object, so the Toggle is
    // added first.
    engine::GameObject* go = engine::GameObject::Create("Switch");
    toggle = go->AddComponent<engine::ui::Toggle>();
    return go->AddComponent<C>();
  }
};

TEST_F(SettingsControlTest, AudioToggleShowsTheStoredStateAndStoresTheChoice) {
  StartManager();
  KeltoAudioSettings::SetOn(Type::BgMusic, false);
  int events = 0;
  auto sub = KeltoAudioSettings::OnChangeAudioState.Subscribe([&](Type) { ++events; });
  engine::ui::Toggle* toggle = nullptr;
  auto* control = Control<AudioToggle>(toggle);
  control->mixerType = Type::BgMusic;
  // The component was added to an active object before mixerType was set, so the object is
  // switched off and on to make the control show the chosen group.
  control->gameObject().SetActive(false);
  control->gameObject().SetActive(true);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(events, 0) << "showing the state writes nothing";
  toggle->SetIsOn(true);
  EXPECT_TRUE(KeltoAudioSettings::IsOn(Type::BgMusic));
  EXPECT_EQ(events, 1);
  EXPECT_NEAR(Db("BgMusicVolume"), DbOf(0.6f), 1e-3);
}

TEST_F(SettingsControlTest, VibrateTogglerFollowsAndSetsTheVibrationSetting) {
  // Set before the control is created, because the toggle is checked right after that, without
  // stepping a frame.
  PlayerDatas::SetCanVibrate(false);
  engine::ui::Toggle* toggle = nullptr;
  Control<VibrateToggler>(toggle);
  EXPECT_FALSE(toggle->isOn());
  std::vector<bool> heard;
  auto sub =
      PlayerDatas::OnChangeVibrateSettingCallback.Subscribe([&](bool on) { heard.push_back(on); });
  toggle->SetIsOn(true);
  EXPECT_TRUE(PlayerDatas::CanVibrate());
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(SettingsControlTest, SliderShowsTheVolumeAndStoresEachChange) {
  StartManager();
  KeltoAudioSettings::SetVolumn(Type::SFX, 0.7f);
  KeltoAudioSettings::SetOn(Type::SFX, false);
  engine::GameObject* go = engine::GameObject::Create("Slider");
  auto* slider = go->AddComponent<engine::ui::Slider>();
  auto* control = go->AddComponent<AudioSettingSlider>();
  control->mixerType = Type::SFX;
  control->slider = slider;
  Frames(1);
  EXPECT_EQ(slider->value(), 0) << "a group that is off reads 0";
  // Moving the slider to 0 for display must not count as a user's change, or the stored 0.7 would
  // be lost.
  EXPECT_EQ(store->GetFloat("audio_volumn_SFX", -1), 0.7f) << "showing it keeps the volume";
  KeltoAudioSettings::SetOn(Type::SFX, true);
  slider->SetValue(0.2f);
  EXPECT_EQ(store->GetFloat("audio_volumn_SFX", -1), 0.2f);
  EXPECT_NEAR(Db("SfxVolume"), DbOf(0.2f), 1e-3);
}

class VibratorTest : public AudioTest {};

TEST_F(VibratorTest, PulsesOnlyWhileVibrationIsAllowed) {
  const struct {
    bool canVibrate;
    void (*call)();
    int pulses;
    HapticTypes type;
  } cases[] = {{true, &Vibrator::SoftVibrate, 1, HapticTypes::SoftImpact},
               {true, &Vibrator::MediumVibrate, 1, HapticTypes::MediumImpact},
               {false, &Vibrator::SoftVibrate, 0, HapticTypes::SoftImpact},
               {false, &Vibrator::MediumVibrate, 0, HapticTypes::MediumImpact}};
  for (const auto& c : cases) {
    // Doubling the type and adding the flag gives each case its own number in a failure message.
    SCOPED_TRACE(static_cast<int>(c.type) * 2 + c.canVibrate);
    // The recorder appends to one list for the whole test, so the pulses of the previous case are
    // dropped first.
    pulses.clear();
    PlayerDatas::SetCanVibrate(c.canVibrate);
    c.call();
    ASSERT_EQ(static_cast<int>(pulses.size()), c.pulses);
    if (c.pulses) {
      EXPECT_EQ(pulses[0].type, c.type);
      // Calls without a host pulse on the manager's object.
      EXPECT_EQ(pulses[0].host, &KeltoEManager::Ins()->gameObject());
    }
  }
}

// Vibrate ignores the player's setting and uses the host it is given; the check of the setting
// sits in SoftVibrate and MediumVibrate.
TEST_F(VibratorTest, VibrateIsUnconditionalAndTheLocalProviderLogs) {
  PlayerDatas::SetCanVibrate(false);
  engine::GameObject* host = engine::GameObject::Create("Host");
  Vibrator::Vibrate(HapticTypes::HeavyImpact, host);
  ASSERT_EQ(pulses.size(), 1u);
  EXPECT_EQ(pulses[0].host, host);

  // Removing the recorder brings back the local provider, whose only visible trace here is its log
  // line.
  Haptics::SetCurrent(nullptr);
  engine::Log::Get().Clear();
  PlayerDatas::SetCanVibrate(true);
  Vibrator::SoftVibrate();
  EXPECT_TRUE(engine::Log::Get().Contains("[Haptics] SoftImpact"));
}

}  // namespace
}  // namespace KeltoExtension
