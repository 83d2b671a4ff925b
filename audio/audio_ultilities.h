#pragma once
// The three mixer groups every sound routes into, and the names they carry in the mixer.
#include <cstdint>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace KeltoExtension {

enum class AudioMixerGroupType : int { Master = 0, BgMusic = 1, SFX = 2 };
inline constexpr int kAudioMixerGroupCount = 3;

namespace AudioGroupName {
inline constexpr std::string_view Master = "Master";
inline constexpr std::string_view BgMusic = "BgMusic";
inline constexpr std::string_view SFX = "Sfx";
}  // namespace AudioGroupName

namespace AudioVolumnParamName {
inline constexpr std::string_view Master = "MasterVolume";
inline constexpr std::string_view BgMusic = "BgMusicVolume";
inline constexpr std::string_view SFX = "SfxVolume";
}  // namespace AudioVolumnParamName

namespace AudioUltilities {
// Any value past the last group reads as the effects group.
std::string_view GetMixerGroupName(AudioMixerGroupType type);
std::string_view GetVolumnParamName(AudioMixerGroupType type);
// The enum member's name, used in stored keys ("Master", "BgMusic", "SFX").
std::string_view GetTypeName(AudioMixerGroupType type);
// 0..1 to decibels; the offset keeps 0 finite (about -120 dB).
float GetDbValue(float volume);
// A clip's identity for music and throttle bookkeeping: never 0 for a clip, 0 for none. Clips
// loaded from content keep theirs across reloads (it comes from the path).
int32_t ClipId(const engine::AudioClip* clip);
}  // namespace AudioUltilities

}  // namespace KeltoExtension
