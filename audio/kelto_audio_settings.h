#pragma once
// The player's stored audio settings: per group an on/off switch and a 0..1 volume. Listeners
// (the audio manager) hear every change and push it to the mixer.
#include <vector>

#include "audio/audio_ultilities.h"
#include "engine/core/event.h"

namespace KeltoExtension {

class KeltoAudioSettings {
 public:
  // One per group in enum order; filled with 1 on first use. The current engine's.
  static std::vector<float>& defaultVolums();

  static inline engine::Event<AudioMixerGroupType> OnChangeAudioState;
  static inline engine::Event<AudioMixerGroupType> OnChangeAudioVolumn;

  static bool IsOn(AudioMixerGroupType type);
  static void SetOn(AudioMixerGroupType type, bool on);
  static void Toggle(AudioMixerGroupType type) { SetOn(type, !IsOn(type)); }
  // 0 while the group is off, so the stored volume survives a switch off and on; a stored volume
  // outside 0..1 reads as the default.
  static float GetVolumn(AudioMixerGroupType type);
  static void SetVolumn(AudioMixerGroupType type, float value);
  static float GetDefault(AudioMixerGroupType type);
  static void SetDefault(AudioMixerGroupType type, float value);
};

}  // namespace KeltoExtension
