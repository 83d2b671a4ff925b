#pragma once
// The kit's own stored-settings keys. The audio ones are prefixes: the mixer group name follows.
#include <string_view>

namespace KeltoExtension::StoredSettingsKeys {

inline constexpr std::string_view CAN_VIBRATE = "can_vibrate";
inline constexpr std::string_view IS_AUDIO_ON = "is_audio_on_";
inline constexpr std::string_view AUDIO_VOLUMN = "audio_volumn_";
inline constexpr std::string_view IS_RATED_APP = "is_rated_app";
inline constexpr std::string_view LAST_TIME_LOGIN = "last_time_login";
inline constexpr std::string_view DAY_LOGIN = "day_login";
inline constexpr std::string_view RATE_COUNT = "rate_count";

}  // namespace KeltoExtension::StoredSettingsKeys
