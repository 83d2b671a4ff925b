/*
 * Compares calendar days field by field and builds clock texts from whole seconds.
 */
#include "kit/date_time_extension.h"

#include "kit/string_extension.h"

namespace KeltoExtension::DateTimeExtension {

namespace {
std::string TwoDigits(int v) { return StringExtension::FillBefore(std::to_string(v), "0", 2); }
}  // namespace

// The larger unit decides first: 1 February is after 31 January although its day number is
// smaller.
bool IsDayAfter(const DateTime& current, const DateTime& compare) {
  if (compare.Year() != current.Year()) return compare.Year() < current.Year();
  if (compare.Month() != current.Month()) return compare.Month() < current.Month();
  return compare.Day() < current.Day();
}

std::string GetMinuteFormat(int seconds) {
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// 3725 gives 1 hour and a remainder of 125, so "01:02:05". The remainder is under an hour, which
// keeps the minutes below 60.
std::string GetHourFormat(int seconds) {
  return TwoDigits(seconds / 3600) + ":" + GetMinuteFormat(seconds % 3600);
}

std::string GetHourFormat(float seconds) { return GetHourFormat(static_cast<int>(seconds)); }

std::string ToMinuteFormat(float seconds) { return GetMinuteFormat(static_cast<int>(seconds)); }

}  // namespace KeltoExtension::DateTimeExtension
