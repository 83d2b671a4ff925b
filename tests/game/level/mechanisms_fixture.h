#pragma once
// The real game booted headless with the mechanisms course loaded in place of the first world;
// the player is steered through the on-screen stick and the jump key, like a finger would.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../player/course_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace level_test {

class MechanismsTest : public player_test::CourseTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return flow_test::player().IsActivated; }));
    engine.scenes().LoadScene("MechanismsCourse");
    Frames(2);
  }

  static engine::GameObject& Object(std::string_view name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return *go;
  }
  template <class T>
  static T& Get(std::string_view name) {
    T* t = Object(name).GetComponent<T>();
    EXPECT_NE(t, nullptr) << name;
    return *t;
  }
  // Walks forward (+z) until `done` or `seconds` pass.
  template <class Pred>
  bool WalkUntil(Pred done, double seconds = 4) {
    Stick(0, 1);
    const bool ok = RunUntil(done, seconds);
    Stick(0, 0);
    return ok;
  }
  // Counts the deaths seen for the lifetime of the test.
  void CountDeaths() { Count(PlayerZ::OnDead, deaths); }
  Counter deaths;
};

}  // namespace level_test
