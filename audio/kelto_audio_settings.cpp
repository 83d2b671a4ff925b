/*
 * Reads and writes each group's switch and volume in engine::Prefs, under keys made of a prefix
 * and the group's type name. Setters store first and raise their event second, so a listener that
 * reads the setting back gets the new value. Default volumes live in memory with the current
 * engine and are not stored.
 */
#include "audio/kelto_audio_settings.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/system.h"
#include "engine/store/store.h"
#include "kit/stored_settings_extension.h"
#include "kit/stored_settings_keys.h"

namespace KeltoExtension {

namespace {

// Out-of-range values read as the effects group, as the names do.
int Index(AudioMixerGroupType type) {
  const int i = static_cast<int>(type);
  // Both 5 and -1 become 2, so the result can index the key arrays directly.
  return i >= 0 && i < kAudioMixerGroupCount ? i : static_cast<int>(AudioMixerGroupType::SFX);
}

// Built once so reading a setting never formats a key.
struct Keys {
  std::array<std::string, kAudioMixerGroupCount> on, volume;
  Keys() {
    for (int i = 0; i < kAudioMixerGroupCount; ++i) {
      const auto name = AudioUltilities::GetTypeName(static_cast<AudioMixerGroupType>(i));
      on[i] = std::string(StoredSettingsKeys::IS_AUDIO_ON).append(name);
      volume[i] = std::string(StoredSettingsKeys::AUDIO_VOLUMN).append(name);
    }
  }
};
const Keys& keys() {
  static const Keys k;
  return k;
}

struct DefaultVolumes final : engine::System {
  std::vector<float> volumes;
};

void FillDefaults() {
  std::vector<float>& volumes = KeltoAudioSettings::defaultVolums();
  // Fills only an empty list, so values given to SetDefault survive later calls.
  if (volumes.empty()) volumes.assign(kAudioMixerGroupCount, 1.0f);
}

}  // namespace

std::vector<float>& KeltoAudioSettings::defaultVolums() {
  return engine::Engine::Current().Get<DefaultVolumes>().volumes;
}

bool KeltoAudioSettings::IsOn(AudioMixerGroupType type) {
  // A group with no stored switch counts as on.
  return engine::Prefs::GetInt(keys().on[Index(type)], 1) == 1;
}

void KeltoAudioSettings::SetOn(AudioMixerGroupType type, bool on) {
  engine::Prefs::SetInt(keys().on[Index(type)], on ? 1 : 0);
  OnChangeAudioState.Invoke(type);
}

float KeltoAudioSettings::GetVolumn(AudioMixerGroupType type) {
  if (!IsOn(type)) return 0;
  return StoredSettingsExtension::GetFloatIn(keys().volume[Index(type)], GetDefault(type), 0, 1);
}

void KeltoAudioSettings::SetVolumn(AudioMixerGroupType type, float value) {
  // Stored as given, with the range applied on reading: 1.5 is kept but reads back as the default.
  // While the group is off the value is stored too, and GetVolumn still returns 0.
  engine::Prefs::SetFloat(keys().volume[Index(type)], value);
  OnChangeAudioVolumn.Invoke(type);
}

float KeltoAudioSettings::GetDefault(AudioMixerGroupType type) {
  FillDefaults();
  const auto i = static_cast<size_t>(Index(type));
  const std::vector<float>& volumes = defaultVolums();
  // defaultVolums hands out the list itself, so a caller may have left it shorter than the group
  // count.
  return i < volumes.size() ? volumes[i] : 1.0f;
}

// Raises no event: a mixer already set keeps its level until the volume is applied again.
void KeltoAudioSettings::SetDefault(AudioMixerGroupType type, float value) {
  FillDefaults();
  const auto i = static_cast<size_t>(Index(type));
  std::vector<float>& volumes = defaultVolums();
  if (i < volumes.size()) volumes[i] = value;
}

}  // namespace KeltoExtension
