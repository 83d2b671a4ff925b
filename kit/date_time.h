#pragma once
// A calendar date-time: 100-nanosecond ticks since 0001-01-01 00:00 (proleptic Gregorian) and a
// kind. Local times follow the C library's time zone (TZ), read afresh on every conversion.
// "Now" comes from a clock that tests can replace.
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace KeltoExtension {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00

  // Returns the current instant in UTC.
  using Clock = std::function<DateTime()>;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

  DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
  DateTime AddSeconds(double s) const;
  DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }

  // Unspecified counts as local when going to UTC and as UTC when going to local.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Ticks in the low 62 bits, the kind in the top 2; a local time is packed as its UTC instant
  // so that it reads back correctly in another zone.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t packed);

  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  // An empty clock restores the system clock.
  static void SetClock(Clock clock);

  // "yyyy-MM-dd HH:mm:ss", with a trailing "Z" for UTC.
  std::string ToString() const;
  // Reads the ToString form back; false (and `out` untouched) for any other text.
  static bool TryParse(std::string_view text, DateTime& out);

  // Like the ticks they hold; the kind is not compared.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return a.ticks_ <=> b.ticks_;
  }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace KeltoExtension
