/*
 * Checks how settings become entries in the engine's preferences and how they are read back, with
 * a new in-memory store for each test. Many cases look at the raw entry through Prefs, which pins
 * the stored form: changing it would make existing saves read differently. Others put odd values
 * straight into Prefs and expect the caller's default, with one warning per key where the value is
 * unreadable. The log is shared between tests, so those that count warnings clear it first. The
 * last tests cover the player values kept under fixed keys and the callback for the vibrate
 * setting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "kit/player_datas.h"
#include "kit/stored_settings_extension.h"
#include "kit_test_support.h"

namespace KeltoExtension {
namespace {

namespace Stored = StoredSettingsExtension;
using engine::Prefs;
using kit_test::ScopedTimeZone;

struct Profile {
  std::string name;
  int level = 0;
  std::vector<int> ids;
  bool operator==(const Profile&) const = default;
};
// Has to stand in Profile's own namespace, because the JSON library finds these conversions by
// argument-dependent lookup. The generated reader throws when one of the three keys is missing or
// has the wrong type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, name, level, ids)

using StoredSettingsTest = kit_test::KitTest;

TEST_F(StoredSettingsTest, BoolIsOneOrZeroAndOnlyOneReadsTrue) {
  Stored::SetBool("on", true);
  Stored::SetBool("off", false);
  // The default of -1 tells a stored 0 from an entry that was never written.
  EXPECT_EQ(Prefs::GetInt("on", -1), 1);
  EXPECT_EQ(Prefs::GetInt("off", -1), 0);

  const struct {
    int stored;
    bool read;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    Prefs::SetInt("flag", c.stored);
    // Passing true as the default shows that a false comes from the stored number and not from the
    // fallback.
    EXPECT_EQ(Stored::GetBool("flag", true), c.read) << c.stored;
  }
  EXPECT_TRUE(Stored::GetBool("absent", true));
  EXPECT_FALSE(Stored::GetBool("absent", false));
}

TEST_F(StoredSettingsTest, DateTimeIsJsonOfPackedTicks) {
  // In the POSIX form of TZ the sign is reversed: TST-3 is three hours ahead of UTC.
  ScopedTimeZone zone("TST-3");
  const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  Stored::SetDateTime("utc", utc);
  // The kind sits in the top two bits above the ticks. For UTC that adds 2^62: 4611686018427387904
  // + 638396640000000000 = 5250082658427387904. A time of no stated kind adds nothing, so its
  // entry is the bare ticks.
  EXPECT_EQ(Prefs::GetString("utc"), R"({"value":5250082658427387904})");
  EXPECT_EQ(Stored::GetDateTime("utc", DateTime()).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Stored::GetDateTime("utc", DateTime()).Ticks(), utc.Ticks());

  Stored::SetDateTime("plain", DateTime(2024, 1, 1));
  EXPECT_EQ(Prefs::GetString("plain"), R"({"value":638396640000000000})");

  // 03:00 at UTC+3 is the instant 00:00 UTC, with the local kind in the top bits.
  const DateTime local = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToLocalTime();
  ASSERT_EQ(local.Hour(), 3);
  Stored::SetDateTime("local", local);
  // The local kind sets the top bit, which makes the signed number negative: -9223372036854775808
  // + 638396640000000000. The ticks added are those of 00:00 UTC, not of 03:00.
  EXPECT_EQ(Prefs::GetString("local"), R"({"value":-8584975396854775808})");
  const DateTime read = Stored::GetDateTime("local", DateTime());
  EXPECT_EQ(read.Kind(), DateTimeKind::Local);
  EXPECT_EQ(read.ToString(), "2024-01-01 03:00:00");

  // Read in another zone, the same instant shows that zone's clock.
  ScopedTimeZone::Set("UTC0");
  // Set changes the environment only; the zone object above still holds the TZ from before the
  // test and restores it at the end.
  EXPECT_EQ(Stored::GetDateTime("local", DateTime()).ToString(), "2024-01-01 00:00:00");
}

// Each unreadable value gives the default and one warning naming its key, however often read.
void ExpectOneWarningFor(const std::string& key) {
  // The closing quote is part of the search, so a key does not also count warnings for a longer
  // key that begins with it.
  EXPECT_EQ(engine::Log::Get().Count("stored setting '" + key + "'"), 1u) << key;
}

TEST_F(StoredSettingsTest, DateTimeAbsentEmptyOrUnreadableGivesTheDefault) {
  engine::Log::Get().Clear();
  const DateTime fallback(2020, 5, 5);
  EXPECT_EQ(Stored::GetDateTime("absent", fallback), fallback);
  Prefs::SetString("empty", "");
  EXPECT_EQ(Stored::GetDateTime("empty", fallback), fallback);
  // An absent or empty entry counts as not set, so it gives the default silently; only text that
  // cannot be read is worth a warning.
  EXPECT_EQ(engine::Log::Get().Count("stored setting"), 0u);

  const char* unreadable[] = {
      "garbage", "{}", "[]",          R"({"value":"x"})", R"({"value":1.5})", R"({"value":1e300})",
      "null",    "5",  R"({"value":)"};
  for (size_t i = 0; i < std::size(unreadable); ++i) {
    // Warnings come once per key, so each bad value needs a key of its own. With a shared key only
    // the first value would be seen to warn.
    const std::string key = "date" + std::to_string(i);
    Prefs::SetString(key, unreadable[i]);
    EXPECT_EQ(Stored::GetDateTime(key, fallback), fallback) << unreadable[i];
    EXPECT_EQ(Stored::GetDateTime(key, fallback), fallback) << unreadable[i];
    ExpectOneWarningFor(key);
  }
  // An entry of another type is treated like unreadable text: default and warning.
  Prefs::SetInt("int", 5);
  EXPECT_EQ(Stored::GetDateTime("int", fallback), fallback);
  ExpectOneWarningFor("int");
}

TEST_F(StoredSettingsTest, FloatInARangeGivesTheDefaultForAnythingOutsideIt) {
  engine::Log::Get().Clear();
  struct Case {
    const char* key;
    // Each case picks its own setter, so the entry's type varies as well as its value: the whole
    // number 1 is accepted, the text "0.25" is not.
    std::function<void()> store;
    float read;  // of GetFloatIn(key, 0.5, 0, 1)
  };
  const Case cases[] = {
      {"low", [] { Prefs::SetFloat("low", 0); }, 0},
      {"high", [] { Prefs::SetFloat("high", 1); }, 1},
      {"inside", [] { Prefs::SetFloat("inside", 0.25f); }, 0.25f},
      {"whole", [] { Prefs::SetInt("whole", 1); }, 1},
      {"under", [] { Prefs::SetFloat("under", -0.01f); }, 0.5f},
      {"over", [] { Prefs::SetFloat("over", 1.01f); }, 0.5f},
      {"nan", [] { Prefs::SetFloat("nan", std::nanf("")); }, 0.5f},
      {"inf", [] { Prefs::SetFloat("inf", INFINITY); }, 0.5f},
      {"big", [] { Prefs::SetInt("big", 1000000); }, 0.5f},
      {"text", [] { Prefs::SetString("text", "0.25"); }, 0.5f},
  };
  for (const Case& c : cases) {
    c.store();
    EXPECT_EQ(Stored::GetFloatIn(c.key, 0.5f, 0, 1), c.read) << c.key;
    EXPECT_EQ(Stored::GetFloatIn(c.key, 0.5f, 0, 1), c.read) << c.key;
    // The default 0.5 doubles as the mark of a refused value, so an accepted case must not store
    // 0.5 itself, or this would wrongly expect a warning.
    EXPECT_EQ(engine::Log::Get().Count("stored setting '" + std::string(c.key) + "'"),
              c.read == 0.5f ? 1u : 0u)
        << c.key;
  }
  EXPECT_EQ(Stored::GetFloatIn("absent", 0.5f, 0, 1), 0.5f);
  EXPECT_EQ(engine::Log::Get().Count("'absent'"), 0u);
}

TEST_F(StoredSettingsTest, VectorIsThreeFloatsEachWithItsOwnFallback) {
  Stored::SetVector3("spawn", {1.5f, -2, 1e-3f});
  EXPECT_EQ(Prefs::GetFloat("spawn_x"), 1.5f);
  EXPECT_EQ(Prefs::GetFloat("spawn_y"), -2.0f);
  EXPECT_EQ(Prefs::GetFloat("spawn_z"), 1e-3f);
  EXPECT_FALSE(Prefs::HasKey("spawn"));
  EXPECT_EQ(Stored::GetVector3("spawn", {}), engine::Vector3(1.5f, -2, 1e-3f));

  // Only y is stored, so x and z come from the fallback: (1, 2, 3) reads as (1, 7, 3).
  Prefs::SetFloat("half_y", 7);
  EXPECT_EQ(Stored::GetVector3("half", {1, 2, 3}), engine::Vector3(1, 7, 3));
}

TEST_F(StoredSettingsTest, ColorIsUpperCaseHexAndUnparsableGivesDefault) {
  Stored::SetColor("tint", engine::Color(1, 0.5f, 0, 0.25f));
  // Channels are rounded to bytes: 0.5 * 255 = 127.5 becomes 128, hex 80, and 0.25 * 255 = 63.75
  // becomes 64, hex 40. Reading back therefore gives 128/255, not exactly 0.5.
  EXPECT_EQ(Prefs::GetString("tint"), "#FF800040");
  const engine::Color read = Stored::GetColor("tint", engine::Color::Black());
  EXPECT_FLOAT_EQ(read.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(read.a, 64 / 255.0f);

  Prefs::SetString("lower", "#ff0000ff");
  EXPECT_EQ(Stored::GetColor("lower", engine::Color::Black()), engine::Color(1, 0, 0, 1));
  // Six digits carry no alpha, which then reads as 1.
  Prefs::SetString("opaque", "#00FF00");
  EXPECT_EQ(Stored::GetColor("opaque", engine::Color::Black()), engine::Color(0, 1, 0, 1));

  const engine::Color fallback(0.2f, 0.4f, 0.6f, 0.8f);
  EXPECT_EQ(Stored::GetColor("absent", fallback), fallback);
  // "#FF 000FF" is as long as a valid colour with alpha, so checking the length is not enough:
  // each character after the hash must be a hex digit.
  for (const char* bad :
       {"", "FF0000FF", "#FF00", "#GG0000FF", "#FF0000FF00", "#FF 000FF", "red"}) {
    Prefs::SetString("bad", bad);
    EXPECT_EQ(Stored::GetColor("bad", fallback), fallback) << '"' << bad << '"';
  }
}

TEST_F(StoredSettingsTest, ValueIsItsJsonText) {
  engine::Log::Get().Clear();
  const Profile p{"Bo", 3, {1, 2}};
  Stored::SetValue("profile", p);
  // The library's default object type sorts its keys, so the text runs ids, level, name and not in
  // the order of the fields.
  EXPECT_EQ(Prefs::GetString("profile"), R"({"ids":[1,2],"level":3,"name":"Bo"})");
  EXPECT_EQ(Stored::GetValue("profile", Profile{}), p);

  Stored::SetValue("list", std::vector<std::string>{"a", "b"});
  EXPECT_EQ(Prefs::GetString("list"), R"(["a","b"])");

  const Profile fallback{"none", -1, {}};
  EXPECT_EQ(Stored::GetValue("absent", fallback), fallback);
  Prefs::SetString("empty", "");
  EXPECT_EQ(Stored::GetValue("empty", fallback), fallback);
  Prefs::SetString("bad", "{\"name\":");
  EXPECT_EQ(Stored::GetValue("bad", fallback), fallback);
  // This one parses as JSON but has a number where the name should be, so it fails in the
  // conversion to Profile and not in the parser.
  Prefs::SetString("shape", R"({"name":3})");
  EXPECT_EQ(Stored::GetValue("shape", fallback), fallback);
  ExpectOneWarningFor("bad");
  ExpectOneWarningFor("shape");
}

using PlayerDatasTest = kit_test::KitTest;

TEST_F(PlayerDatasTest, DefaultsBeforeAnythingIsStored) {
  EXPECT_TRUE(PlayerDatas::CanVibrate());
  EXPECT_FALSE(PlayerDatas::IsRatedApp());
  EXPECT_EQ(PlayerDatas::RateCount(), 0);
  EXPECT_EQ(PlayerDatas::DayLogin(), 0);
  EXPECT_EQ(PlayerDatas::LastTimeLogin().Ticks(), 0);
}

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
    // The subscription ends with this block, so the change made after it is not heard. It also has
    // to end before the captured vector goes away.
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
