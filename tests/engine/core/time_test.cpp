/*
 * Checks how Engine::Step turns real frame time into game time and fixed steps under a time scale,
 * a pause and a long frame.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct FixedCounter : Component {
  int fixed = 0, updates = 0;
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++updates; }
};

TEST(TimeTest, FixedStepsFollowAccumulatedGameTime) {
  Engine engine(EngineConfig{.fixedDeltaTime = 0.02});
  auto* c = GameObject::Create("c")->AddComponent<FixedCounter>();
  engine.Step(0.05);  // Start happens in this frame; FixedUpdate only once started
  c->fixed = 0;
  for (int i = 0; i < 10; ++i) engine.Step(0.05);  // 0.5 s more: 25 fixed steps
  // A 0.05 s frame holds 2.5 fixed steps, so the unused part must carry over: 10 * 2.5 = 25.
  EXPECT_EQ(c->fixed, 25);
  // This count was not reset, so the first frame is included: 1 + 10.
  EXPECT_EQ(c->updates, 11);
  Time::SetTimeScale(0.5f);
  c->fixed = 0;
  for (int i = 0; i < 8; ++i) engine.Step(0.05);  // 0.2 s of game time: 10 steps
  EXPECT_EQ(c->fixed, 10);
  Time::SetTimeScale(0);
  c->fixed = 0;
  const float before = Time::time();
  for (int i = 0; i < 8; ++i) engine.Step(0.05);
  EXPECT_EQ(c->fixed, 0);
  EXPECT_EQ(Time::time(), before);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
}

TEST(TimeTest, LongHitchIsClampedForGameTimeButNotRealTime) {
  Engine engine;
  engine.Step(5.0);
  // One step adds at most a third of a second of game time.
  EXPECT_NEAR(Time::time(), 1.0 / 3.0, 1e-6);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 5.0f);
}

}  // namespace
}  // namespace engine
