#pragma once
// Calendar comparison and clock-style texts of second counts.
#include <string>

#include "kit/date_time.h"

namespace KeltoExtension::DateTimeExtension {

// True when the calendar date of `compare` is strictly earlier than that of `current`; the
// times of day do not matter.
bool IsDayAfter(const DateTime& current, const DateTime& compare);
// "MM:SS"; minutes are not capped (4000 gives "66:40").
std::string GetMinuteFormat(int seconds);
// "HH:MM:SS".
std::string GetHourFormat(int seconds);
// The float forms truncate toward zero.
std::string GetHourFormat(float seconds);
std::string ToMinuteFormat(float seconds);

}  // namespace KeltoExtension::DateTimeExtension
