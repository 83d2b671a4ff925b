// A steady-state frame (components updating, tasks waiting, events raised, fixed steps) must not
// touch the heap. Its own binary: it links the counting operator new.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/allocation_counter.h"

namespace engine {
namespace {

Event<float> onTick;

struct Busy : Component {
  float sum = 0;
  void Awake() override {
    Listen(onTick, [this](float v) { sum += v; });
  }
  void Start() override { StartTask(Loop()); }
  void Update() override { onTick.Invoke(Time::deltaTime()); }
  void FixedUpdate() override { sum += 1; }
  void LateUpdate() override { transform().SetLocalPosition({sum, 0, 0}); }
  Task Loop() {
    while (true) {
      co_await Wait(0.1f);
      co_await WaitRealtime(0.05f);
      co_await WaitUntil([this] { return sum > 0; });
      co_await NextFrame();
    }
  }
};

TEST(SteadyFrameTest, NoHeapAllocationPerFrame) {
  Engine engine;
  for (int i = 0; i < 50; ++i) GameObject::Create("busy")->AddComponent<Busy>();
  for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace engine
