#pragma once
// The real game booted headless, then the test course loaded in place of the first world. The
// player is steered like a finger would: through the on-screen stick and the jump key.
#include <gtest/gtest.h>

#include <string_view>

#include "../flow/flow_test_support.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "game/flow/booster_manager_z.h"
#include "game/player/player_move_configs_z.h"
#include "game/player/player_z.h"

namespace player_test {

class CourseTest : public flow_test::FlowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return flow_test::player().IsActivated; }));
    engine.scenes().LoadScene("TestCourse");
    // The course's falls and traps are about landings: no fall-help offer pauses them.
    BoosterManagerZ::Ins()->flyVehicles.clear();
    Frames(2);
  }

  PlayerZ& p() { return flow_test::player(); }
  const PlayerMoveConfigsZ& configs() { return *p().moveConfigs; }
  engine::Vector3 feet() { return p().FeetPosition(); }

  // Feet at the lane's start marker, then a moment to settle on the ground.
  void Place(std::string_view marker) {
    engine::GameObject* go = engine::GameObject::Find(marker);
    ASSERT_NE(go, nullptr) << marker;
    p().SetPosition(go->transform().position(), go->transform().rotation());
    Run(0.3);
  }
  // Feet `height` above the flat lane, at rest.
  void Hang(float height) {
    p().SetPosition(engine::Vector3(0, height - p().FeetOffset().y, 0),
                    engine::Quaternion(1, 0, 0, 0));
  }

  void Stick(float x, float y) { engine.input().SetVirtualStick({x, y}); }
  void TapJump() {
    engine.input().KeyDown(engine::Key::Space);
    Frames(1);
    engine.input().KeyUp(engine::Key::Space);
    Frames(1);
  }
  template <class Pred>
  bool RunWhile(Pred pred, double seconds) {
    return RunUntil([&] { return !pred(); }, seconds);
  }
  // Counts an event's raises for the lifetime of the counter.
  struct Counter {
    int count = 0;
    engine::Subscription sub;
  };
  template <class... A>
  void Count(engine::Event<A...>& event, Counter& c) {
    c.sub = event.Subscribe([&c](A...) { ++c.count; });
  }
};

}  // namespace player_test
