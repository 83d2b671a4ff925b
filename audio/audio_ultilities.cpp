/*
 * Translates mixer group types into names, linear volumes into decibels and clips into integer ids
 * for the audio manager and settings. In the name lookups a type other than Master or BgMusic
 * counts as SFX.
 */
#include "audio/audio_ultilities.h"

#include <cmath>
#include <functional>

#include "engine/audio/audio_clip.h"

namespace KeltoExtension::AudioUltilities {

std::string_view GetMixerGroupName(AudioMixerGroupType type) {
  switch (type) {
    case AudioMixerGroupType::Master:
      return AudioGroupName::Master;
    case AudioMixerGroupType::BgMusic:
      return AudioGroupName::BgMusic;
    default:
      return AudioGroupName::SFX;
  }
}

std::string_view GetVolumnParamName(AudioMixerGroupType type) {
  switch (type) {
    case AudioMixerGroupType::Master:
      return AudioVolumnParamName::Master;
    case AudioMixerGroupType::BgMusic:
      return AudioVolumnParamName::BgMusic;
    default:
      return AudioVolumnParamName::SFX;
  }
}

std::string_view GetTypeName(AudioMixerGroupType type) {
  switch (type) {
    case AudioMixerGroupType::Master:
      return "Master";
    case AudioMixerGroupType::BgMusic:
      return "BgMusic";
    default:
      return "SFX";
  }
}

// The small addend keeps the logarithm finite at zero: 1 gives about 0 dB, 0.5 about -6 dB and 0
// gives -120 dB.
float GetDbValue(float volume) { return 20.0f * std::log10(volume + 0.000001f); }

int32_t ClipId(const engine::AudioClip* clip) {
  if (!clip) return 0;
  // Clips with the same path share an id; a clip without one is identified by its address.
  const size_t h = clip->path().empty() ? std::hash<const void*>{}(clip)
                                        : std::hash<std::string_view>{}(clip->path());
  const auto folded = static_cast<uint32_t>(h ^ (static_cast<uint64_t>(h) >> 32));
  // 0 is kept for the null clip, so a hash that folds to 0 becomes 1.
  return folded == 0 ? 1 : static_cast<int32_t>(folded);
}

}  // namespace KeltoExtension::AudioUltilities
