/*
 * Whole-number factors for converting between seconds, minutes, hours and days, usable in constant
 * expressions.
 */
#pragma once

namespace KeltoExtension::TimeConst {

inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 86400;
inline constexpr int SECOND_PER_MINUTE = 60;
inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int MINUTES_PER_DAY = 1440;
inline constexpr int HOURS_PER_DAY = 24;

}  // namespace KeltoExtension::TimeConst
