#pragma once
// The real game booted headless and the player steered by input scripts, with what a ride test
// looks at: carriers found by path, whether the player rides one, and how still it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "tests/game/level/mover_fixture.h"
#include "tests/game/player/course_fixture.h"

namespace level_test {

class RideTest : public player_test::CourseTest {
 protected:
  // Each fixture boots its own way.
  void SetUp() override {}

  engine::Transform& Node(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    EXPECT_NE(root, nullptr) << path;
    engine::Transform* t = &root->transform();
    if (slash != std::string::npos) t = t->Find(path.substr(slash + 1));
    EXPECT_NE(t, nullptr) << path;
    return *t;
  }
  template <class T>
  T& Find(const std::string& path) {
    T* c = Node(path).gameObject().GetComponent<T>();
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }

  // Plays a script whose frames count from the next frame ("+N" lines), calling `each` after
  // every frame, until it is done and `settle` more seconds have passed.
  void Steer(const std::string& lines, double settle = 0.3,
             const std::function<void()>& each = [] {}) {
    const uint64_t first = engine.clocks().frameCount + 1;
    engine::InputScriptPlayer script(
        engine::ParseInputScript(std::to_string(first) + " stick 0 0\n" + lines, "steer"));
    while (!script.finished()) {
      script.Feed(engine.input(), engine.clocks().frameCount + 1);
      Frames(1);
      each();
    }
    for (int i = 0; i < static_cast<int>(settle / kFrame); ++i) {
      Frames(1);
      each();
    }
  }

  bool Riding(const engine::Transform& zone) { return p().transform().parent() == &zone; }
  bool InWorld() { return p().transform().parent() == &flow_test::gameplay().transform(); }

  // How far the player strays from where it stands on a carrier, as the ride goes on.
  struct RideWatch {
    const engine::Transform* deck = nullptr;
    bool started = false;
    Vector3 offset{0};
    float drift = 0;   // horizontal, from the offset at the start
    float bounce = 0;  // vertical
    void Sample(const Vector3& feet) {
      const Vector3 now = feet - deck->position();
      if (!started) {
        started = true;
        offset = now;
        return;
      }
      const Vector3 d = now - offset;
      drift = std::max(drift, std::hypot(d.x, d.z));
      bounce = std::max(bounce, std::abs(d.y));
    }
  };
};


}  // namespace level_test
