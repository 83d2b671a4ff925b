/*
 * Checks helpers that limit how often something may run, two by time and one by counting calls. A
 * timed caller stores the next moment it is due and allows a call only when game time is strictly
 * past it; a granted call moves that moment on by the interval. The tests step the engine by hand
 * to land exactly on those limits. FrameDelayer needs no engine and depends only on how often it
 * is asked.
 */
#include "kit/caller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "kit/frame_delayer.h"

namespace KeltoExtension {
namespace {

class CallerTest : public ::testing::Test {
 protected:
  // The default argument lets plain tests construct the fixture, while a derived one passes its
  // own physics step.
  explicit CallerTest(double fixedStep = 0.02) : engine(engine::EngineConfig{fixedStep, 3}) {}
  // Quarter-second frames keep game time exact.
  void Until(double t) {
    while (engine.clocks().time + 1e-9 < t) engine.Step(0.25);
  }
  engine::Engine engine;
};

TEST_F(CallerTest, DelayCallerIsDueAtOnceThenOncePerStrictInterval) {
  DelayCaller caller(2);
  EXPECT_FALSE(caller.Call()) << "game time 0 is not above nextTime 0";
  Until(0.5);
  EXPECT_TRUE(caller.CanCall());
  EXPECT_TRUE(caller.Call());
  // Counted from the moment of the call: 0.5 + 2.
  EXPECT_FLOAT_EQ(caller.nextTime, 2.5f);
  EXPECT_FLOAT_EQ(caller.GetTimeLeft(), 2.0f);

  Until(2.5);
  // The time is exactly 2.5, and equal is not yet past.
  EXPECT_FALSE(caller.CanCall());
  EXPECT_FALSE(caller.Call());
  EXPECT_FLOAT_EQ(caller.nextTime, 2.5f) << "a refused call changes nothing";
  EXPECT_FLOAT_EQ(caller.GetTimeLeft(), 0.0f);

  engine.Step(0.01);
  EXPECT_TRUE(caller.Call());
  // The next interval starts at the actual call, 2.51, and not at the due time of 2.5, so lateness
  // is not made up.
  EXPECT_NEAR(caller.nextTime, 4.51f, 1e-5);
  EXPECT_LT(Caller().GetTimeLeft(), 0) << "a plain caller is overdue";
}

class FixedStepCallerTest : public CallerTest {
 protected:
  FixedStepCallerTest() : CallerTest(0.2) {}
};

TEST_F(FixedStepCallerTest, FixedTimeMeasuresFromPhysicsStepsButComparesGameTime) {
  Until(0.5);
  // With a physics step of 0.2, two steps fit into 0.5 s, which gives 0.4.
  ASSERT_NEAR(engine.clocks().fixedTime, 0.4, 1e-9) << "the fixture: the clocks differ";

  DelayCaller delay(1);
  delay.fixedTime = true;
  // Equal bounds leave one possible interval, so the result can be checked exactly.
  RandomDelayCaller random(1, 1);
  random.fixedTime = true;
  ASSERT_TRUE(delay.Call());
  ASSERT_TRUE(random.Call());
  // 0.4 + 1 = 1.4; measured from game time it would be 1.5.
  EXPECT_NEAR(delay.nextTime, 1.4f, 1e-5);
  EXPECT_NEAR(random.nextTime, 1.4f, 1e-5);

  Until(1.5);  // fixed time 1.4 is not above 1.4, game time is
  EXPECT_TRUE(delay.CanCall());
}

TEST_F(CallerTest, RandomDelayCallerDrawsEachIntervalWithinItsBounds) {
  RandomDelayCaller caller(1, 3);
  // The clock then stands still through the loop, so the time left equals the interval just drawn.
  Until(0.25);
  float lo = 10, hi = 0;
  for (int i = 0; i < 300; ++i) {
    caller.ResetNextTime();
    const float d = caller.GetTimeLeft();
    ASSERT_GE(d, 1.0f);
    ASSERT_LE(d, 3.0f);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  // With an even spread a draw misses the lowest tenth 9 times in 10, so 300 misses in a row are
  // practically impossible.
  EXPECT_LT(lo, 1.2f);
  EXPECT_GT(hi, 2.8f);

  caller.SetTime(5, 5);
  EXPECT_EQ(caller.TimeDelayMin(), 5);
  // The new bounds are tested on a fresh draw, as the previous due time came from the old ones.
  caller.ResetNextTime();
  EXPECT_FLOAT_EQ(caller.GetTimeLeft(), 5);
}

// A delay of 2 refuses two calls and passes the third, hence 3, 6 and 9. A delay of 9 would first
// pass on call 10, beyond the nine made here.
TEST(FrameDelayerTest, PassesOnEveryDelayPlusOneCall) {
  const struct {
    int delay;
    std::vector<int> passes;
  } cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {1, {2, 4, 6, 8}},
      {2, {3, 6, 9}},
      {9, {}},
  };
  for (const auto& c : cases) {
    FrameDelayer delayer(c.delay);
    std::vector<int> passes;
    for (int call = 1; call <= 9; ++call)
      if (delayer.Check()) passes.push_back(call);
    EXPECT_EQ(passes, c.passes) << "delay " << c.delay;
  }
}

}  // namespace
}  // namespace KeltoExtension
