/*
 * Checks that the static Prefs calls go to the store of the current engine, and that the default
 * save path follows the environment. Engines nest: a newer one takes over until it is destroyed,
 * then the outer one is current again. EnvOverride sets the variables for each path case and puts
 * the old values back afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/store/store.h"

namespace engine {
namespace {

// A missing exception comes back as text, so the caller's comparison fails and shows it.
std::string FatalMessage(const std::function<void()>& f) {
  try {
    f();
  } catch (const FatalError& e) {
    return e.what();
  }
  return "no FatalError";
}

TEST(PrefsTest, ReachesTheCurrentEnginesStoreAndNothingElse) {
  EXPECT_EQ(FatalMessage([] { Prefs::GetInt("coin"); }), "no stored-settings store is set");

  auto outerStore = MakeMemoryStore();
  auto innerStore = MakeMemoryStore();
  Engine outer;
  // An engine without a store gives the same error as no engine at all.
  EXPECT_EQ(FatalMessage([] { Prefs::SetInt("coin", 1); }), "no stored-settings store is set");
  outer.SetStore(outerStore.get());
  Prefs::SetInt("coin", 3);
  {
    Engine inner;
    inner.SetStore(innerStore.get());
    EXPECT_EQ(Prefs::GetInt("coin", -1), -1);
    Prefs::SetFloat("fov", 0.25f);
    Prefs::SetString("name", "n");
  }
  EXPECT_EQ(outerStore->GetInt("coin"), 3);
  EXPECT_FALSE(outerStore->HasKey("fov"));
  EXPECT_EQ(innerStore->GetFloat("fov"), 0.25f);
  EXPECT_EQ(innerStore->GetString("name"), "n");
  EXPECT_FALSE(innerStore->HasKey("coin"));

  // The inner engine is gone, so this reaches the outer store, where coin was 3.
  Prefs::DeleteKey("coin");
  EXPECT_FALSE(Prefs::HasKey("coin"));
}

// Sets or clears an environment variable for one scope.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied into a string because setenv and unsetenv may invalidate the pointer from getenv.
    if (const char* old = getenv(name)) old_ = old;
    // Null means unset, which differs from set but empty.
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

TEST(DefaultSavePathTest, FollowsXdgThenHomeThenWorkingFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/climb/settings.sqlite"},
      {"/data/", "/home/p", "/data/climb/settings.sqlite"},
      {nullptr, "/home/p", "/home/p/.local/share/climb/settings.sqlite"},
      {"", "/home/p", "/home/p/.local/share/climb/settings.sqlite"},
      {"relative/dir", "/home/p", "/home/p/.local/share/climb/settings.sqlite"},
      {nullptr, nullptr, "./settings.sqlite"},
      {"", "", "./settings.sqlite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
    // Both overrides end with the iteration, so each case starts from the original environment.
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(DefaultSavePath("climb"), c.expected);
  }
}

}  // namespace
}  // namespace engine
