// The same behaviours, run against every kind of store.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// One way to open a store. The path matters only to the kinds that keep a file.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<Store>(const std::string& path)> open;
};
// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class StoreBehaviourTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts with its own folder and
  // store.
  void SetUp() override { store_ = GetParam().open(dir_.File("settings.sqlite")); }

  // Declared before store_ so that the store is destroyed first, while the folder object still
  // exists.
  parkour::testing::TempDir dir_;
  std::unique_ptr<Store> store_;
};

// What one Set leaves behind, seen through every typed read with distinct defaults.
TEST_P(StoreBehaviourTest, TypedReadsSeeOnlyTheirTypeExceptIntAsFloat) {
  struct Case {
    const char* label;
    std::function<void(Store&)> set;
    bool has;
    int asInt;
    float asFloat;
    std::string asString;
  };
  // An int is also readable as a float, rounded if need be: INT_MAX, 2147483647, has no exact
  // float and reads as 2147483648. Nothing converts the other way, not even the whole float 3.0.
  // The defaults differ from the stored values, so a fallback can be told from a real read.
  const std::vector<Case> cases = {
      {"nothing stored", [](Store&) {}, false, -7, -7.5f, "dflt"},
      {"int", [](Store& s) { s.SetInt("k", 42); }, true, 42, 42.0f, "dflt"},
      {"int min", [](Store& s) { s.SetInt("k", INT_MIN); }, true, INT_MIN, -2147483648.0f, "dflt"},
      {"int max", [](Store& s) { s.SetInt("k", INT_MAX); }, true, INT_MAX, 2147483648.0f, "dflt"},
      {"float is not truncated", [](Store& s) { s.SetFloat("k", 2.75f); }, true, -7, 2.75f, "dflt"},
      {"whole float stays a float", [](Store& s) { s.SetFloat("k", 3.0f); }, true, -7, 3.0f,
       "dflt"},
      {"numeric string is not parsed", [](Store& s) { s.SetString("k", "12"); }, true, -7, -7.5f,
       "12"},
      {"empty string is a value", [](Store& s) { s.SetString("k", ""); }, true, -7, -7.5f, ""},
      {"null string_view is an empty value", [](Store& s) { s.SetString("k", std::string_view{}); },
       true, -7, -7.5f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one store and one key, so what the last case left has to go first.
    store_->DeleteAll();
    c.set(*store_);
    // Separates a stored empty string from a key that was not set.
    EXPECT_EQ(store_->HasKey("k"), c.has);
    EXPECT_EQ(store_->GetInt("k", -7), c.asInt);
    EXPECT_EQ(store_->GetFloat("k", -7.5f), c.asFloat);
    EXPECT_EQ(store_->GetString("k", "dflt"), c.asString);
  }
}

TEST_P(StoreBehaviourTest, FloatsRoundTripBitForBit) {
  using L = std::numeric_limits<float>;
  // Includes the values that a short decimal form would damage: 0.1 and 1/3 are not exact in
  // binary, and denorm_min is the smallest positive float.
  const float values[] = {0.1f,        -0.0f,         L::denorm_min(), L::min(),    L::max(),
                          L::lowest(), L::infinity(), -L::infinity(),  16777217.0f, 1.0f / 3.0f};
  for (float v : values) {
    SCOPED_TRACE(v);
    store_->SetFloat("f", v);
    // Bits are compared because -0.0 == 0.0 would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(store_->GetFloat("f", 9.0f)), std::bit_cast<uint32_t>(v));
  }
  store_->SetFloat("f", L::quiet_NaN());
  // NaN is unequal to itself, so it is tested apart, and only for still being a NaN.
  EXPECT_TRUE(std::isnan(store_->GetFloat("f", 9.0f)));
  EXPECT_EQ(store_->GetInt("f", 5), 5);
}

TEST_P(StoreBehaviourTest, EachSetReplacesValueAndType) {
  store_->SetFloat("k", 1.5f);
  store_->SetInt("k", 3);
  EXPECT_EQ(store_->GetInt("k"), 3);
  EXPECT_EQ(store_->GetFloat("k"), 3.0f);
  store_->SetString("k", "x");
  // The string replaced the int along with its type, so the old 3 must not show through.
  EXPECT_EQ(store_->GetInt("k", -1), -1);
  EXPECT_EQ(store_->GetFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(store_->GetString("k"), "x");
  store_->SetFloat("k", 0.5f);
  EXPECT_EQ(store_->GetString("k", "d"), "d");
  EXPECT_EQ(store_->GetFloat("k"), 0.5f);
}

TEST_P(StoreBehaviourTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEmpties) {
  store_->SetInt("a", 1);
  store_->SetFloat("b", 2.0f);
  store_->SetString("c", "3");
  store_->DeleteKey("b");
  // Deleting an absent key is allowed and changes nothing.
  store_->DeleteKey("never-set");
  EXPECT_TRUE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("b"));
  EXPECT_EQ(store_->GetFloat("b", -1.0f), -1.0f);
  EXPECT_EQ(store_->GetString("c"), "3");

  store_->DeleteAll();
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("c"));
  // The store must still accept writes after being emptied.
  store_->SetInt("a", 4);
  EXPECT_EQ(store_->GetInt("a"), 4);
}

// Keys are matched exactly and never read as anything but data.
TEST_P(StoreBehaviourTest, AwkwardKeysAreJustKeys) {
  const std::vector<std::string> keys = {
      "coin",
      "coin_",
      "coi",
      "COIN",
      "",
      "'); DROP TABLE settings; --",
      "\" OR 1=1 --",
      "it's",
      "%",
      "_",
      "?1",
      "ключ 鍵",
      std::string("nul\0inside", 10),
      std::string(5000, 'k'),
  };
  // All keys are written before any is read, so two keys taken for the same one would show as a
  // wrong number. Each value is the index plus 100: "coin" holds 100 and "_" holds 109.
  for (size_t i = 0; i < keys.size(); ++i) store_->SetInt(keys[i], static_cast<int>(i) + 100);
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(store_->GetInt(keys[i], -1), static_cast<int>(i) + 100);
  }
  // This key would exist if "nul\0inside" had been cut at its zero byte.
  EXPECT_FALSE(store_->HasKey("nul"));
  EXPECT_FALSE(store_->HasKey("coin "));

  store_->DeleteKey("'); DROP TABLE settings; --");
  // Taken as a pattern, "%" would match every key; "coin" and "_" must still be there afterwards.
  store_->DeleteKey("%");
  EXPECT_FALSE(store_->HasKey("'); DROP TABLE settings; --"));
  EXPECT_EQ(store_->GetInt("coin", -1), 100);
  EXPECT_EQ(store_->GetInt("_", -1), 109);
}

TEST_P(StoreBehaviourTest, StringsKeepEveryByte) {
  // The explicit length 3 keeps the zero byte inside the string; without it the literal would end
  // after "a".
  const std::vector<std::string> values = {"plain",
                                           "it's \"quoted\"",
                                           "ünïcødé ✓",
                                           std::string("a\0b", 3),
                                           std::string(100000, 'x'),
                                           "{\"json\": [1, 2]}"};
  for (const std::string& v : values) {
    store_->SetString("s", v);
    EXPECT_EQ(store_->GetString("s"), v);
  }
}

const StoreKind kKinds[] = {
    {"Memory", [](const std::string&) { return MakeMemoryStore(); }},
    {"Sqlite", [](const std::string& path) { return OpenSqliteStore(path); }},
};

// The kind's name becomes the test name's suffix, so it must be unique and use only characters
// GoogleTest accepts there. A store added to kKinds runs through all the tests above.
INSTANTIATE_TEST_SUITE_P(AllStores, StoreBehaviourTest, ::testing::ValuesIn(kKinds),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine
