/*
 * Converts between tick counts and calendar fields, time zones, a packed 64-bit form and text.
 * Ticks split into whole days, which std::chrono turns into a civil date, and a remainder for the
 * time of day. Zone changes go through UtcOffsetAt, which asks the C library, and Now is UtcNow
 * shifted by that offset. The replaceable clock is a static without a lock, so SetClock must not
 * run while another thread reads the time.
 */
#include "kit/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace KeltoExtension {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// Ticks up to the end of year 9999, about 3.16e18, stay below 2^62, about 4.61e18, so the top two
// bits are free for the kind.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

sys_days FirstDay() { return sys_days{std::chrono::year{1} / 1 / 1}; }

year_month_day Civil(int64_t ticks) {
  return year_month_day{FirstDay() + std::chrono::days{ticks / DateTime::TicksPerDay}};
}

// Rounds down where plain division rounds toward zero: -15 by 10 gives -1 - 1 = -2. Instants
// before 1970 thus fall in the second that contains them.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Offset of local time from UTC, in ticks, at a UTC instant.
int64_t UtcOffsetAt(int64_t utcTicks) {
  // localtime_r alone does not notice a changed TZ.
  tzset();
  const time_t t =
      static_cast<time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond));
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

DateTime::Clock& ClockSlot() {
  static DateTime::Clock clock;
  return clock;
}

}  // namespace

// Fields are not range-checked here: hour 24 simply adds a full day. TryParse checks its fields
// before it calls this.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
  const sys_days date{std::chrono::year{year} / month / day};
  ticks_ = (date - FirstDay()).count() * TicksPerDay + hour * TicksPerHour +
           minute * TicksPerMinute + second * TicksPerSecond;
}

int DateTime::Year() const { return static_cast<int>(Civil(ticks_).year()); }
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day())); }

DateTime DateTime::AddSeconds(double s) const {
  return AddTicks(static_cast<int64_t>(std::llround(s * static_cast<double>(TicksPerSecond))));
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset at the instant itself: guess it from the local reading, then correct once, which
  // settles it everywhere but inside a skipped or repeated hour.
  const int64_t guess = ticks_ - UtcOffsetAt(ticks_);
  // Example: clocks jump from UTC-5 to UTC-4 at 07:00 UTC. Local 03:30 first reads -5 and guesses
  // 08:30; the offset there is -4, which gives the right 07:30.
  return DateTime(ticks_ - UtcOffsetAt(guess), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + UtcOffsetAt(ticks_), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
  const int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  const uint64_t packed =
      (static_cast<uint64_t>(ticks) & kTicksMask) | (static_cast<uint64_t>(kind_) << 62);
  return static_cast<int64_t>(packed);
}

DateTime DateTime::FromBinary(int64_t packed) {
  const auto bits = static_cast<uint64_t>(packed);
  const auto ticks = static_cast<int64_t>(bits & kTicksMask);
  const uint64_t kind = bits >> 62;
  // The stored ticks are UTC here, so they are shifted by the reader's own zone.
  if (kind >= 2) return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
  return DateTime(ticks, kind == 1 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::UtcNow() {
  // A clock that returns an Unspecified time has it taken as local by this conversion.
  if (const Clock& clock = ClockSlot()) return clock().ToUniversalTime();
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const int64_t hundredNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(UnixEpochTicks + hundredNs, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

void DateTime::SetClock(Clock clock) { ClockSlot() = std::move(clock); }

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(),
                     Minute(), Second(), kind_ == DateTimeKind::Utc ? "Z" : "");
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
  const std::string s(text);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
  // %n is not counted in the result, so 6 means that all fields were read; `used` then marks where
  // the optional "Z" must start.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &sec, &used) != 6)
    return false;
  const std::string_view rest = text.substr(static_cast<size_t>(used));
  if (!rest.empty() && rest != "Z") return false;
  const year_month_day date{std::chrono::year{y} / mo / d};
  if (y < 1 || !date.ok() || h > 23 || mi > 59 || sec > 59 || h < 0 || mi < 0 || sec < 0)
    return false;
  // Text without "Z" becomes Local, so an Unspecified time does not keep its kind through ToString
  // and back.
  out = DateTime(y, mo, d, h, mi, sec, rest == "Z" ? DateTimeKind::Utc : DateTimeKind::Local);
  return true;
}

}  // namespace KeltoExtension
