/*
 * Pins down the exact form in which settings are kept in Prefs, and what comes back when a key is
 * absent, empty or malformed. Most tests write through the typed helpers and read the raw Prefs
 * entry, or plant a raw entry and read it through the helpers. The player data tests then check
 * that the game's own settings use fixed keys in those same forms, and that a vibration change
 * reaches its listeners. Since saved data depends on these strings, a changed expectation here
 * means old saves read differently.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/player_datas.h"
#include "kit/stored_settings_extension.h"
#include "kit_test_support.h"

namespace KeltoExtension {
namespace {

namespace Stored = StoredSettingsExtension;
using engine::Prefs;
using kit_test::ScopedTimeZone;

// Reading it from JSON starts from a default-built Profile, and EXPECT_EQ needs the comparison
// operator.
struct Profile {
  std::string name;
  int level = 0;
  std::vector<int> ids;
  bool operator==(const Profile&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, name, level, ids)

using StoredSettingsTest = kit_test::KitTest;

TEST_F(StoredSettingsTest, BoolIsOneOrZeroAndOnlyOneReadsTrue) {
  Stored::SetBool("on", true);
  Stored::SetBool("off", false);
  // The fallback of -1 separates a stored 0 from a key that was not written.
  EXPECT_EQ(Prefs::GetInt("on", -1), 1);
  EXPECT_EQ(Prefs::GetInt("off", -1), 0);

  const struct {
    int stored;
    bool read;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    Prefs::SetInt("flag", c.stored);
    // The fallback is true, so a false for 2 or -1 has to come from the stored number and not from
    // the default.
    EXPECT_EQ(Stored::GetBool("flag", true), c.read) << c.stored;
  }
  EXPECT_TRUE(Stored::GetBool("absent", true));
  EXPECT_FALSE(Stored::GetBool("absent", false));
}

TEST_F(StoredSettingsTest, DateTimeIsJsonOfPackedTicks) {
  // POSIX zone strings count hours west of Greenwich, so TST-3 means three hours ahead of UTC.
  ScopedTimeZone zone("TST-3");
  const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  Stored::SetDateTime("utc", utc);
  // The kind sits above the ticks in one 64-bit number. Midnight on 2024-01-01 is
  // 638396640000000000 ticks, and the Utc kind adds 2^62, which gives 5250082658427387904.
  EXPECT_EQ(Prefs::GetString("utc"), R"({"value":5250082658427387904})");
  EXPECT_EQ(Stored::GetDateTime("utc", DateTime()).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Stored::GetDateTime("utc", DateTime()).Ticks(), utc.Ticks());

  // With no kind given the top bits stay zero, so the stored number is the bare tick count.
  Stored::SetDateTime("plain", DateTime(2024, 1, 1));
  EXPECT_EQ(Prefs::GetString("plain"), R"({"value":638396640000000000})");

  // 03:00 at UTC+3 is the instant 00:00 UTC, with the local kind in the top bits.
  const DateTime local = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToLocalTime();
  ASSERT_EQ(local.Hour(), 3);
  Stored::SetDateTime("local", local);
  // The Local kind sets the sign bit, so the number is the UTC ticks minus 2^63. The ticks are
  // those of 00:00 UTC and not of the 03:00 clock reading, which lets the value survive a change
  // of zone.
  EXPECT_EQ(Prefs::GetString("local"), R"({"value":-8584975396854775808})");
  const DateTime read = Stored::GetDateTime("local", DateTime());
  EXPECT_EQ(read.Kind(), DateTimeKind::Local);
  EXPECT_EQ(read.ToString(), "2024-01-01 03:00:00");

  // Read in another zone, the same instant shows that zone's clock.
  ScopedTimeZone::Set("UTC0");
  EXPECT_EQ(Stored::GetDateTime("local", DateTime()).ToString(), "2024-01-01 00:00:00");
}

// Absent and empty entries both count as nothing stored. Text that is present but is not JSON
// throws to the caller instead of giving the fallback.
TEST_F(StoredSettingsTest, DateTimeAbsentOrEmptyGivesDefaultAndMalformedIsNotGuarded) {
  const DateTime fallback(2020, 5, 5);
  EXPECT_EQ(Stored::GetDateTime("absent", fallback), fallback);
  Prefs::SetString("empty", "");
  EXPECT_EQ(Stored::GetDateTime("empty", fallback), fallback);
  Prefs::SetString("bad", "not json");
  EXPECT_THROW(Stored::GetDateTime("bad", fallback), nlohmann::json::exception);
}

// The three parts live under the key plus _x, _y and _z, and the bare key is not written, so
// checking HasKey() with the bare name does not find a stored vector.
TEST_F(StoredSettingsTest, VectorIsThreeFloatsEachWithItsOwnFallback) {
  Stored::SetVector3("spawn", {1.5f, -2, 1e-3f});
  EXPECT_EQ(Prefs::GetFloat("spawn_x"), 1.5f);
  EXPECT_EQ(Prefs::GetFloat("spawn_y"), -2.0f);
  EXPECT_EQ(Prefs::GetFloat("spawn_z"), 1e-3f);
  EXPECT_FALSE(Prefs::HasKey("spawn"));
  EXPECT_EQ(Stored::GetVector3("spawn", {}), engine::Vector3(1.5f, -2, 1e-3f));

  // Only y is stored, so x and z come from the fallback and {1, 2, 3} reads as {1, 7, 3}.
  Prefs::SetFloat("half_y", 7);
  EXPECT_EQ(Stored::GetVector3("half", {1, 2, 3}), engine::Vector3(1, 7, 3));
}

TEST_F(StoredSettingsTest, ColorIsUpperCaseHexAndUnparsableGivesDefault) {
  Stored::SetColor("tint", engine::Color(1, 0.5f, 0, 0.25f));
  // Each channel is scaled to 255 and rounded: 0.5 gives 127.5 and becomes 80 in hex, while 0.25
  // gives 63.75 and becomes 40.
  EXPECT_EQ(Prefs::GetString("tint"), "#FF800040");
  const engine::Color read = Stored::GetColor("tint", engine::Color::Black());
  // The round trip loses precision: 0.5 went in and 128/255, about 0.502, comes out.
  EXPECT_FLOAT_EQ(read.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(read.a, 64 / 255.0f);

  Prefs::SetString("lower", "#ff0000ff");
  EXPECT_EQ(Stored::GetColor("lower", engine::Color::Black()), engine::Color(1, 0, 0, 1));
  // Six digits carry no alpha, which then reads as 1.
  Prefs::SetString("opaque", "#00FF00");
  EXPECT_EQ(Stored::GetColor("opaque", engine::Color::Black()), engine::Color(0, 1, 0, 1));

  const engine::Color fallback(0.2f, 0.4f, 0.6f, 0.8f);
  EXPECT_EQ(Stored::GetColor("absent", fallback), fallback);
  // The bad forms are empty text, a missing #, too few or too many digits, letters outside hex, a
  // space among the digits and a colour name.
  for (const char* bad :
       {"", "FF0000FF", "#FF00", "#GG0000FF", "#FF0000FF00", "#FF 000FF", "red"}) {
    Prefs::SetString("bad", bad);
    EXPECT_EQ(Stored::GetColor("bad", fallback), fallback) << '"' << bad << '"';
  }
}

TEST_F(StoredSettingsTest, ValueIsItsJsonText) {
  const Profile p{"Bo", 3, {1, 2}};
  Stored::SetValue("profile", p);
  // The keys come out in alphabetical order, not in the order of the struct, because
  // nlohmann::json keeps object members sorted.
  EXPECT_EQ(Prefs::GetString("profile"), R"({"ids":[1,2],"level":3,"name":"Bo"})");
  EXPECT_EQ(Stored::GetValue("profile", Profile{}), p);

  Stored::SetValue("list", std::vector<std::string>{"a", "b"});
  EXPECT_EQ(Prefs::GetString("list"), R"(["a","b"])");

  const Profile fallback{"none", -1, {}};
  EXPECT_EQ(Stored::GetValue("absent", fallback), fallback);
  Prefs::SetString("empty", "");
  EXPECT_EQ(Stored::GetValue("empty", fallback), fallback);
  Prefs::SetString("bad", "{\"name\":");
  EXPECT_THROW(Stored::GetValue("bad", fallback), nlohmann::json::exception);
}

using PlayerDatasTest = kit_test::KitTest;

TEST_F(PlayerDatasTest, DefaultsBeforeAnythingIsStored) {
  EXPECT_TRUE(PlayerDatas::CanVibrate());
  EXPECT_FALSE(PlayerDatas::IsRatedApp());
  EXPECT_EQ(PlayerDatas::RateCount(), 0);
  EXPECT_EQ(PlayerDatas::DayLogin(), 0);
  EXPECT_EQ(PlayerDatas::LastTimeLogin().Ticks(), 0);
}

// A saved value is found again only under the same key, so renaming one of these strings makes
// existing saves read as the defaults.
TEST_F(PlayerDatasTest, UsesTheKitKeys) {
  PlayerDatas::SetCanVibrate(false);
  PlayerDatas::SetIsRatedApp(true);
  PlayerDatas::SetRateCount(4);
  PlayerDatas::SetDayLogin(9);
  PlayerDatas::SetLastTimeLogin(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(Prefs::GetInt("can_vibrate", -1), 0);
  EXPECT_EQ(Prefs::GetInt("is_rated_app", -1), 1);
  EXPECT_EQ(Prefs::GetInt("rate_count", -1), 4);
  EXPECT_EQ(Prefs::GetInt("day_login", -1), 9);
  EXPECT_EQ(Prefs::GetString("last_time_login"), R"({"value":5250082658427387904})");
}

TEST_F(PlayerDatasTest, VibrateChangeIsAnnouncedWithTheStoredValue) {
  PlayerDatas::SetCanVibrate(false);  // nobody listening: nothing to call
  std::vector<bool> heard;
  {
    // The subscription lasts until the end of this block. The change after it is stored but not
    // heard, so the list ends with two entries.
    engine::Subscription s = PlayerDatas::OnChangeVibrateSettingCallback.Subscribe(
        [&](bool on) { heard.push_back(on); });
    PlayerDatas::SetCanVibrate(true);
    PlayerDatas::SetCanVibrate(false);
  }
  PlayerDatas::SetCanVibrate(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(PlayerDatas::CanVibrate());
}

}  // namespace
}  // namespace KeltoExtension
