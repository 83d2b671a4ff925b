/*
 * Checks that the static Prefs calls reach whichever store is set and fail without one, and that
 * the default save path follows the environment. The path cases run under EnvOverride, which puts
 * the variables back after each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/error.h"
#include "engine/store/store.h"

namespace engine {
namespace {

TEST(PrefsTest, WithoutStoreIsFatalAndWithOneForwards) {
  // The store is static state, so the test clears it first instead of relying on what ran before.
  Prefs::SetStore(nullptr);
  EXPECT_FALSE(Prefs::HasStore());
  try {
    Prefs::GetInt("coin");
    ADD_FAILURE() << "no FatalError";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "no stored-settings store is set");
  }

  auto store = MakeMemoryStore();
  Prefs::SetStore(store.get());
  EXPECT_TRUE(Prefs::HasStore());
  Prefs::SetInt("coin", 3);
  Prefs::SetFloat("fov", 60.0f);
  Prefs::SetString("name", "n");
  EXPECT_EQ(store->GetInt("coin"), 3);
  EXPECT_EQ(Prefs::GetFloat("fov"), 60.0f);
  EXPECT_EQ(Prefs::GetString("name"), "n");
  Prefs::DeleteKey("coin");
  EXPECT_FALSE(Prefs::HasKey("coin"));
  Prefs::DeleteAll();
  EXPECT_FALSE(store->HasKey("fov"));
  // Prefs was given a raw pointer, so it is detached before the local store is destroyed.
  Prefs::SetStore(nullptr);
}

// Sets or clears an environment variable for one scope.
class EnvOverride {
 public:
  // A null value unsets the variable. The name is kept as a pointer and must outlive this object;
  // string literals do.
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied, because setenv() may invalidate the string getenv() returned.
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// An empty or relative XDG_DATA_HOME counts as unset and falls through to HOME. A trailing slash
// is not doubled.
TEST(DefaultSavePathTest, FollowsXdgThenHomeThenWorkingFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/parkour/settings.sqlite"},
      {"/data/", "/home/p", "/data/parkour/settings.sqlite"},
      {nullptr, "/home/p", "/home/p/.local/share/parkour/settings.sqlite"},
      {"", "/home/p", "/home/p/.local/share/parkour/settings.sqlite"},
      {"relative/dir", "/home/p", "/home/p/.local/share/parkour/settings.sqlite"},
      {nullptr, nullptr, "./settings.sqlite"},
      {"", "", "./settings.sqlite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(DefaultSavePath(), c.expected);
  }
}

}  // namespace
}  // namespace engine
