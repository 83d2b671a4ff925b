#pragma once
// Shared fixture pieces: a real engine stepped by hand, an in-memory store, a pinned time zone
// and a pinned clock. The zone is only put in the environment, never announced with tzset: the
// kit must notice a changed TZ by itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "kit/date_time.h"

namespace kit_test {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    Set(tz);
  }
  ~ScopedTimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  static void Set(const char* tz) { setenv("TZ", tz, 1); }

 private:
  std::optional<std::string> old_;
};

// "Now" reads `utc` until the scope ends.
class ScopedClock {
 public:
  ScopedClock() {
    KeltoExtension::DateTime::SetClock([this] { return utc; });
  }
  ~ScopedClock() { KeltoExtension::DateTime::SetClock({}); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

  KeltoExtension::DateTime utc{0, KeltoExtension::DateTimeKind::Utc};
};

class KitTest : public ::testing::Test {
 protected:
  KitTest() { engine.SetStore(store.get()); }

  // Steps of a quarter second: exact in binary, so clock sums compare exactly.
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }

  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  engine::Engine engine;
};

}  // namespace kit_test
