/*
 * Checks the date type against known tick counts, then its conversions between UTC and local time,
 * and last the day comparison and clock texts built on it. A value is a tick count plus a kind,
 * and the kind decides how it is converted, printed and packed into its binary form. Zone and
 * clock are replaced by scoped objects, so the results do not depend on the machine. Only one test
 * reads the system clock.
 */
#include "kit/date_time.h"

#include <gtest/gtest.h>

#include "kit/date_time_extension.h"
#include "kit_test_support.h"

namespace KeltoExtension {
namespace {

using kit_test::ScopedClock;
using kit_test::ScopedTimeZone;

// 738885 days times 864,000,000,000 ticks of 100 ns each.
constexpr int64_t kTicks2024 = 638'396'640'000'000'000;  // 2024-01-01 00:00: 738885 whole days

TEST(DateTimeTest, CalendarFieldsMatchTicks) {
  // Ticks count from the first day of year 1, so that date is zero.
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(2024, 1, 1).Ticks(), kTicks2024);

  // The rows cover the first day, a leap day in a century year, a year's end and the last
  // supported year.
  const struct {
    int y, mo, d, h, mi, s;
  } cases[] = {{1, 1, 1, 0, 0, 0},
               {2000, 2, 29, 23, 59, 59},
               {2024, 12, 31, 12, 0, 1},
               {9999, 12, 31, 23, 59, 59}};
  for (const auto& c : cases) {
    const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.Date(), DateTime(c.y, c.mo, c.d));
  }
  // 23:00 plus 3600 s is midnight, and 2024 is a leap year, so the day becomes 29 February and not
  // 1 March.
  EXPECT_EQ(DateTime(2024, 2, 28, 23).AddSeconds(3600).ToString(), "2024-02-29 00:00:00");
}

TEST(DateTimeTest, BinaryFormPacksKindInTopBits) {
  const DateTime utc(kTicks2024, DateTimeKind::Utc);
  // UTC sets bit 62. The ticks of year 9999 stay below that bit, so kind and ticks never overlap.
  EXPECT_EQ(utc.ToBinary(), kTicks2024 | (int64_t{1} << 62));
  // An unspecified kind adds no bits, so the binary form equals the plain tick count.
  EXPECT_EQ(DateTime(kTicks2024).ToBinary(), kTicks2024);

  const DateTime back = DateTime::FromBinary(utc.ToBinary());
  EXPECT_EQ(back.Ticks(), kTicks2024);
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromBinary(kTicks2024).Kind(), DateTimeKind::Unspecified);
}

// Zones given as POSIX rules, so no time-zone database is needed.
struct ZoneCase {
  const char* tz;
  DateTime utc;
  DateTime local;  // what the same instant reads as there
};

TEST(DateTimeTest, LocalTimeFollowsTheZoneBothWays) {
  // POSIX offsets are what is added to local time to get UTC, so "TST-3" is three hours ahead:
  // 22:30 becomes 01:30 the next day. The New York rule gives 12:00 as 07:00 in January and, with
  // daylight saving, 08:00 in July.
  const ZoneCase cases[] = {
      {"UTC0", DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2024, 1, 1)},
      {"TST-3", DateTime(2024, 1, 1, 22, 30, 0, DateTimeKind::Utc), DateTime(2024, 1, 2, 1, 30, 0)},
      {"EST5EDT,M3.2.0,M11.1.0", DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc),
       DateTime(2024, 1, 15, 7, 0, 0)},
      {"EST5EDT,M3.2.0,M11.1.0", DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc),
       DateTime(2024, 7, 1, 8, 0, 0)},
      {"NPT-5:45", DateTime(2024, 6, 1, 0, 0, 0, DateTimeKind::Utc),
       DateTime(2024, 6, 1, 5, 45, 0)},
  };
  for (const auto& c : cases) {
    // The zone lasts for one pass, so both conversions and the binary round trip happen under the
    // same rules.
    ScopedTimeZone zone(c.tz);
    const DateTime local = c.utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local) << c.tz;
    EXPECT_EQ(local.ToString(), c.local.ToString()) << c.tz;
    const DateTime back = local.ToUniversalTime();
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.Ticks(), c.utc.Ticks()) << c.tz;

    const DateTime read = DateTime::FromBinary(local.ToBinary());
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.Ticks(), local.Ticks()) << c.tz;
  }
}

TEST(DateTimeTest, NowIsTheClockReadInTheLocalZone) {
  ScopedTimeZone zone("TST-3");
  ScopedClock clock;
  clock.utc = DateTime(2024, 1, 1, 22, 30, 0, DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now().ToString(), "2024-01-02 01:30:00");
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::UtcNow().ToString(), "2024-01-01 22:30:00Z");
  // Today follows the local date, 2 January, although it is still 1 January in UTC.
  EXPECT_EQ(DateTime::Today().ToString(), "2024-01-02 00:00:00");
}

TEST(DateTimeTest, SystemClockIsUsedWithoutAReplacement) {
  // No ScopedClock exists in this test. The year is checked only from below, so the test keeps
  // passing as time goes on.
  const DateTime now = DateTime::UtcNow();
  EXPECT_GE(now.Year(), 2024);
  EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
}

// Time of day has no say: 31 minutes across midnight count as a new day, while almost 24 hours
// within one date do not. Rows at month and year ends catch a comparison of day or month numbers
// alone.
TEST(DateTimeExtensionTest, IsDayAfterComparesCalendarDatesOnly) {
  const struct {
    DateTime current, compare;
    bool after;
  } cases[] = {
      {DateTime(2024, 3, 10, 0, 30), DateTime(2024, 3, 9, 23, 59), true},
      {DateTime(2024, 3, 10, 23, 59), DateTime(2024, 3, 10, 0, 0), false},
      {DateTime(2024, 3, 10), DateTime(2024, 3, 10), false},
      {DateTime(2025, 1, 1), DateTime(2024, 12, 31), true},   // later month, earlier year
      {DateTime(2024, 12, 31), DateTime(2025, 1, 1), false},  // clock set back
      {DateTime(2024, 4, 1), DateTime(2024, 3, 31), true},    // later day, earlier month
      {DateTime(2024, 3, 31), DateTime(2024, 4, 1), false},
      {DateTime(2024, 1, 1), DateTime(), true},  // never logged in
  };
  for (const auto& c : cases)
    EXPECT_EQ(DateTimeExtension::IsDayAfter(c.current, c.compare), c.after)
        << c.current.ToString() << " vs " << c.compare.ToString();
}

TEST(DateTimeExtensionTest, ClockTexts) {
  using namespace DateTimeExtension;
  // 3725 = 1 × 3600 + 2 × 60 + 5.
  EXPECT_EQ(GetHourFormat(3725), "01:02:05");
  EXPECT_EQ(GetHourFormat(0), "00:00:00");
  // 360000 / 3600 = 100, so the hours are neither wrapped at 24 nor cut to two digits.
  EXPECT_EQ(GetHourFormat(360000), "100:00:00");
  EXPECT_EQ(GetMinuteFormat(59), "00:59");
  // 4000 = 66 × 60 + 40.
  EXPECT_EQ(GetMinuteFormat(4000), "66:40") << "minutes are not capped";
  EXPECT_EQ(GetMinuteFormat(600), "10:00");
  EXPECT_EQ(GetHourFormat(3725.9f), "01:02:05") << "truncated, not rounded";
  EXPECT_EQ(ToMinuteFormat(59.99f), "00:59");
}

}  // namespace
}  // namespace KeltoExtension
