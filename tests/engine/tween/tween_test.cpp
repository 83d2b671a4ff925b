/*
 * Drives tweens through a real engine by stepping a counted number of frames, then compares the
 * animated values, handle states and callback counts with numbers worked out by hand. Tweens are
 * built by chained setters, and time passes in Frames or Step; handle calls such as Goto, Restart
 * and Kill(true) are checked for writing their value at once, without a step. Callbacks capture
 * test locals by reference, so those locals must live as long as a step can still run the
 * callback. Linear ease is set where values between start and end are compared, because the
 * default ease bends the curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

// 1/60 has no exact binary form, so sixty steps need not add up to exactly 1; tests using it cover
// that rounding as well.
constexpr double kFrame = 1.0 / 60;
constexpr double kQuarter = 0.25;  // exact in binary, for value tables

TEST_F(TweenTest, MoveLandsExactlyOnItsEndAtItsDurationOnFrameSteps) {
  tr.SetPosition({1, 2, 3});
  int completed = 0;
  Tween t = tweens.Move(tr, {7, -2, 0.3f}, 1.0f).OnComplete([&] {
    ++completed;
    // The value is already final when completion is announced.
    EXPECT_EQ(tr.position(), Vector3(7, -2, 0.3f));
  });
  // 59 frames come to about 0.983 s, so the tween must still be short of its end; the sixtieth
  // frame reaches the duration.
  Frames(59, kFrame);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_NE(tr.position(), Vector3(7, -2, 0.3f));
  EXPECT_EQ(completed, 0);
  Frames(1, kFrame);
  // Compared without a tolerance: the end has to be stored as given, not just approached by
  // interpolation.
  EXPECT_EQ(tr.position(), Vector3(7, -2, 0.3f));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  Frames(5, kFrame);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEaseShapesTheMotion) {
  float a = 0, b = 0;
  tweens.To(&a, 1.0f, 1.0f);
  tweens.To(&b, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(2, kQuarter);
  // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, against 0.5 for Linear.
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
  float x = 0;
  int started = 0;
  Tween t =
      tweens.To(&x, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++started; });
  Frames(1, kQuarter);
  EXPECT_EQ(started, 0);
  x = 6;                // someone else moves it during the delay: the tween starts from there
  Frames(1, kQuarter);  // 0.5 s: the delay just ran out
  // The start callback has run, but elapsed time is still zero, so the value set from outside is
  // not disturbed yet.
  EXPECT_EQ(x, 6);
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.0f);
  // Half of the way from 6 to 10 is 8. A start value taken at creation, 0, would give 5 here.
  Frames(2, kQuarter);
  EXPECT_FLOAT_EQ(x, 8.0f);
  Frames(2, kQuarter);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ATweenCreatedDuringAFrameFirstMovesOnTheNext) {
  struct Starter : Component {
    float* value = nullptr;
    bool done = false;
    // Runs inside the engine's frame, which is the situation under test; the done flag keeps later
    // frames from starting a second tween on the same value.
    void Update() override {
      if (done) return;
      done = true;
      TweenSystem::Current().To(value, 1.0f, 0.5f).SetEase(Ease::Linear);
    }
  };
  float x = 0;
  go->AddComponent<Starter>()->value = &x;
  Frames(1, kQuarter);  // created in this frame's Update
  // Had the tween been given the quarter second of the frame that created it, x would already be
  // 0.5.
  EXPECT_EQ(x, 0);
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(x, 1.0f);
}

struct LoopCase {
  LoopType type;
  // The total number of passes, the first one included: 3 passes of 1 s fill the twelve
  // quarter-second samples.
  int loops;
  std::vector<float> expected;  // value at 0.25 s, 0.5 s, ... 3.0 s
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// A sample that falls on the end of a pass shows that pass's end value, not the start of the next:
// Restart reads 10 at 1.0 s and 2.5 at 1.25 s.
TEST_P(LoopTest, ValuesAtKnownTimes) {
  const LoopCase& c = GetParam();
  float x = 0;
  int steps = 0, completes = 0;
  tweens.To(&x, 10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(c.loops, c.type)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completes; });
  for (size_t i = 0; i < c.expected.size(); ++i) {
    Frames(1, kQuarter);
    EXPECT_FLOAT_EQ(x, c.expected[i]) << "at " << (i + 1) * kQuarter << " s";
  }
  // The last pass announces its own end as well as the completion, hence three steps and one
  // complete.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
}

// Yoyo runs its second pass backwards, so an odd number of passes ends on 10 and an even one would
// end on 0. Incremental starts each pass where the last one ended, so three passes of 10 reach 30,
// beyond the end value given to To.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    ::testing::Values(
        LoopCase{LoopType::Restart, 3, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10}},
        LoopCase{LoopType::Yoyo, 3, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}},
        LoopCase{LoopType::Incremental,
                 3,
                 {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 22.5f, 25, 27.5f, 30}}));

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  float x = 0;
  bool completed = false;
  Tween t =
      tweens.To(&x, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  // 41 quarters are 10.25 s, or 20.5 cycles of 0.5 s; stopping mid-cycle keeps the count clear of
  // a cycle boundary.
  Frames(41, kQuarter);  // ten seconds and a bit: twenty cycles
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FALSE(completed);
  EXPECT_EQ(t.CompletedLoops(), 20);
  // By default the duration covers the loops, so endless ones make it infinite; passing false asks
  // for a single cycle.
  EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
}

TEST_F(TweenTest, RelativeAndFrom) {
  tr.SetPosition({1, 0, 0});
  // With SetRelative the vector is an offset from the start: (1, 0, 0) + (2, 1, 0) = (3, 1, 0).
  tweens.Move(tr, {2, 1, 0}, 0.5f).SetRelative();
  float x = 5;
  // From turns the tween round: x jumps to 0 and travels back to 5, the value it held before the
  // call.
  tweens.To(&x, 0.0f, 0.5f).SetEase(Ease::Linear).From();
  EXPECT_EQ(x, 0);  // From applies its start at once
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(x, 2.5f);
  Frames(1, kQuarter);
  EXPECT_EQ(tr.position(), Vector3(3, 1, 0));
  EXPECT_EQ(x, 5);
}

TEST_F(TweenTest, PerAxisMovesLeaveTheOtherAxesToOthers) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({0, 10, 0});
  GameObject* child = GameObject::Create("child", &parent->transform());
  Transform& c = child->transform();
  // Three tweens run on one transform, two in world space and one in local space. If one wrote a
  // whole vector from its own start, it would undo the progress of the others. The parent's height
  // of 10 makes local y 1 come out as world y 11.
  tweens.MoveX(c, 3.0f, 0.5f);
  tweens.MoveZ(c, -2.0f, 0.5f);
  tweens.LocalMoveY(c, 1.0f, 0.5f);
  Frames(2, kQuarter);
  ExpectNear(c.position(), {3, 11, -2});
  ExpectNear(c.localPosition(), {3, 1, -2});
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
  tr.SetPosition({0, 0, 0});
  // SetSpeedBased makes the 2.0f a speed rather than a time. The distance is sqrt(36 + 64) = 10,
  // which depends on the start position, so the duration is read after a step has been taken.
  Tween t = tweens.Move(tr, {6, 8, 0}, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(t.Duration(), 5.0f);  // 10 units at 2 per second
  // 0.25 s of 5 s is one twentieth of (6, 8, 0).
  ExpectNear(tr.position(), {0.3f, 0.4f, 0});
  Frames(18, kQuarter);  // 4.75 s
  EXPECT_TRUE(t.IsActive());
  Frames(1, kQuarter);
  EXPECT_EQ(tr.position(), Vector3(6, 8, 0));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RealTimeRunsWhilePausedAndGameTimeStandsStill) {
  float game = 0, real = 0;
  tweens.To(&game, 1.0f, 1.0f).SetEase(Ease::Linear);
  tweens.To(&real, 1.0f, 1.0f).SetEase(Ease::Linear).SetTimeSource(TimeSource::Real);
  bool called = false, realCalled = false;
  tweens.DelayedCall(0.5f, [&] { called = true; });
  // The trailing true puts this call on real time; the one above it follows game time.
  tweens.DelayedCall(
      0.5f, [&] { realCalled = true; }, true);
  Time::SetTimeScale(0);
  Frames(2, kQuarter);
  EXPECT_EQ(game, 0);
  EXPECT_FALSE(called);
  EXPECT_FLOAT_EQ(real, 0.5f);
  EXPECT_TRUE(realCalled);
  Time::SetTimeScale(0.5f);
  // Two quarters at half scale add 0.25 s of game time, short of the 0.5 s delay, while real time
  // reaches 1.0 s. The two frames after that bring game time to 0.5 s and fire the call.
  Frames(2, kQuarter);
  EXPECT_FLOAT_EQ(game, 0.25f);
  EXPECT_FALSE(called);
  EXPECT_FLOAT_EQ(real, 1.0f);
  Frames(2, kQuarter);
  EXPECT_TRUE(called);
}

TEST_F(TweenTest, FixedTweensAdvanceInTheFixedStep) {
  // Fixed steps of 0.02 s; a frame of 0.1 s holds five of them.
  float x = 0;
  int writesInFixedStep = 0, writes = 0;
  tweens
      .To<float>([&] { return x; },
                 [&](float v) {
                   x = v;
                   ++writes;
                   // The flag is sampled at the moment of the write, so a write made elsewhere in
                   // the frame raises only the total.
                   if (engine.clocks().inFixedStep) ++writesInFixedStep;
                 },
                 1.0f, 0.2f)
      .SetEase(Ease::Linear)
      .SetTimeSource(TimeSource::Fixed);
  Frames(1, 0.1);
  // Five steps of 0.02 s are half of 0.2 s. The steps are not exact in binary, hence the
  // tolerance; the end value further down is compared exactly.
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EXPECT_EQ(writes, 5);
  Time::SetTimeScale(0);  // no fixed steps, no motion
  Frames(3, 0.1);
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  Time::SetTimeScale(1);
  Frames(1, 0.1);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(writesInFixedStep, writes);
}

TEST_F(TweenTest, KillByHandleIdAndTarget) {
  GameObject* other = GameObject::Create("other");
  float a = 0, b = 0, c = 0;
  std::vector<std::string> killed;
  Tween ta =
      tweens.To(&a, 1.0f, 1.0f).SetId("vehicle_scale").OnKill([&] { killed.push_back("a"); });
  Tween tb =
      tweens.To(&b, 1.0f, 1.0f).SetId("vehicle_scale").OnKill([&] { killed.push_back("b"); });
  Tween tc = tweens.To(&c, 1.0f, 1.0f).SetTarget(other).OnKill([&] { killed.push_back("c"); });
  Tween tm = tweens.Move(tr, {1, 0, 0}, 1.0f).OnKill([&] { killed.push_back("m"); });
  EXPECT_TRUE(tweens.IsTweening("vehicle_scale"));
  EXPECT_TRUE(tweens.IsTweening(other));
  EXPECT_TRUE(tweens.IsTweening(&tr));  // transform tweens target the object

  EXPECT_EQ(tweens.KillById("vehicle_scale"), 2);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
  EXPECT_FALSE(tweens.IsTweening("vehicle_scale"));
  EXPECT_TRUE(tc.IsActive());

  // Just the Move tween has go as its target: c was tied to other, and a and b are already dead.
  EXPECT_EQ(tweens.KillByTarget(go), 1);
  EXPECT_FALSE(tm.IsActive());
  EXPECT_TRUE(tc.IsActive());

  tc.Kill();
  EXPECT_FALSE(tc.IsActive());
  tc.Kill();  // a dead handle does nothing
  // The order shows that KillById took a before b, and the single "c" that a second Kill on the
  // same handle does not announce again.
  EXPECT_EQ(killed, (std::vector<std::string>{"a", "b", "m", "c"}));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  // No frame ran before the kills, so values still at 0 after these three show that killed tweens
  // write nothing more.
  Frames(3, kQuarter);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(c, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  float x = 0;
  bool completed = false;
  Tween t = tweens.To(&x, 4.0f, 1.0f).OnComplete([&] { completed = true; });
  Frames(1, kQuarter);
  // The asserts follow without a step, so the final value and the completion callback must both
  // come from this call itself.
  t.Kill(true);
  EXPECT_EQ(x, 4);
  EXPECT_TRUE(completed);
  // Completing by id works on a tween that has not even started yet.
  float y = 0;
  tweens.To(&y, 2.0f, 1.0f).SetDelay(5).SetId("pop");
  EXPECT_EQ(tweens.KillById("pop", true), 1);
  EXPECT_EQ(y, 2);
}

TEST_F(TweenTest, ADestroyedTargetSilentlyKillsItsTweens) {
  GameObject* doomed = GameObject::Create("doomed");
  struct Owner : Component {};
  Owner* owner = go->AddComponent<Owner>();
  int calls = 0;
  Tween move = tweens.Move(doomed->transform(), {5, 0, 0}, 1.0f)
                   .OnUpdate([&] { ++calls; })
                   .OnComplete([&] { ++calls; })
                   .OnKill([&] { ++calls; });
  float x = 0;
  Tween tied = tweens.To(&x, 1.0f, 1.0f).SetTarget(owner);
  Frames(1, kQuarter);
  EXPECT_EQ(calls, 1);
  GameObject::Destroy(doomed);
  GameObject::Destroy(owner);
  Frames(1, kQuarter);  // destroyed at the end of this frame
  // The baseline is read after the frame that carries out the destruction, since the tweens may
  // still take a step in it.
  const int before = calls;
  const float xBefore = x;
  Frames(4, kQuarter);
  EXPECT_EQ(calls, before);
  EXPECT_EQ(x, xBefore);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(tied.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  float a = 0, b = 0, c = 0, d = 0;
  // Declared ahead of the tweens because the callbacks capture these handles by reference and use
  // them later, once they have been assigned.
  Tween tc, td;
  // a's end starts b: b begins at a's end and takes its full duration.
  tweens.To(&a, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    tweens.To(&b, 1.0f, 0.5f).SetEase(Ease::Linear);
    // In frame 1, c moves to 0.25 / 2 = 0.125. In frame 2, a ends and kills c before c's turn
    // comes, so c stays at 0.125; b, created in that same frame, stays at 0 until the next.
    tc.Kill();  // a tween further down the list
  });
  tc = tweens.To(&c, 1.0f, 2.0f).SetEase(Ease::Linear);
  // d kills itself from its own update, halfway.
  td = tweens.To(&d, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
    if (d >= 0.5f) td.Kill();
  });
  Frames(2, kQuarter);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FLOAT_EQ(c, 0.125f);  // killed before its second step
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_FALSE(td.IsActive());
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_FLOAT_EQ(c, 0.125f);
  EXPECT_FLOAT_EQ(d, 0.5f);
  Frames(1, kQuarter);
  EXPECT_EQ(b, 1);

  // A completion that kills everything, itself included, and restarts the work.
  int restarts = 0;
  // A named std::function can pass itself on as the next completion. It captures by reference, so
  // it must stay in scope while such a tween can still end.
  std::function<void()> loop = [&] {
    ++restarts;
    tweens.KillAll();
    if (restarts < 3) tweens.To(&a, 0.0f, 0.25f).OnComplete(loop);
  };
  tweens.To(&a, 0.0f, 0.25f).OnComplete(loop);
  // At 10 s this tween cannot finish within the six frames, so an active count of 0 proves that
  // KillAll reached it.
  tweens.To(&c, 5.0f, 10.0f);
  Frames(6, kQuarter);
  EXPECT_EQ(restarts, 3);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, PausePlayRestartRewindGotoAndKeepingFinishedTweens) {
  float x = 0;
  int starts = 0, completes = 0;
  Tween t = tweens.To(&x, 8.0f, 1.0f)
                .SetEase(Ease::Linear)
                .SetAutoKill(false)
                .OnStart([&] { ++starts; })
                .OnComplete([&] { ++completes; });
  Frames(1, kQuarter);
  t.Pause();
  Frames(2, kQuarter);
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Frames(3, kQuarter);
  EXPECT_EQ(x, 8);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(t.IsActive());  // kept for a restart
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());

  t.Restart();
  EXPECT_EQ(x, 0);  // back at the start at once
  Frames(2, kQuarter);
  EXPECT_FLOAT_EQ(x, 4.0f);
  // Goto takes seconds, not a fraction of the way: 0.75 s of the 1 s run from 0 to 8 gives 6.
  t.Goto(0.75f);
  EXPECT_FLOAT_EQ(x, 6.0f);
  EXPECT_FALSE(t.IsPlaying());  // Goto without play pauses there
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(x, 6.0f);
  t.Rewind();
  EXPECT_EQ(x, 0);
  Frames(1, kQuarter);
  EXPECT_EQ(x, 0);
  t.Goto(1.0f);  // the end completes
  EXPECT_EQ(x, 8);
  // The restarted run was stopped before its end, so the second completion comes from Goto
  // reaching the full duration.
  EXPECT_EQ(completes, 2);
  // Restart, Rewind and Goto do not announce a start again.
  EXPECT_EQ(starts, 1);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PausingAtACycleEndDropsTheRestOfTheStep) {
  // A platform resting between passes: it must stop on the end point, not a little past it.
  float x = 0;
  Tween t;
  int rests = 0;
  t = tweens.To(&x, 10.0f, 1.0f)
          .SetEase(Ease::Linear)
          .SetLoops(-1, LoopType::Yoyo)
          .OnStepComplete([&] {
            ++rests;
            t.Pause();
            // The call is created in the frame of 1.0 s and starts counting in the next, so it
            // fires at 1.5 s. The mover has had its turn by then and first moves back at 1.75 s,
            // to 10 - 2.5 = 7.5.
            tweens.DelayedCall(0.5f, [&] { t.Play(); });
          });
  Frames(4, kQuarter);  // the pass ends at 1.0 s
  EXPECT_EQ(x, 10);
  EXPECT_EQ(rests, 1);
  Frames(2, kQuarter);
  EXPECT_EQ(x, 10);  // still resting; played again at 1.5 s, after its own step of that frame
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(x, 7.5f);
}

TEST_F(TweenTest, RotationModes) {
  // Shortest: from yaw 350 to yaw 10 passes through 0, not 180.
  tr.SetEulerAngles({0, 350, 0});
  tweens.Rotate(tr, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  Frames(2, kQuarter);
  ExpectNear(tr.forward(), {0, 0, 1});

  // Angles: 0 -> 360 is a whole turn.
  GameObject* wheel = GameObject::Create("wheel");
  // Taken the shortest way, 0 and 360 are the same orientation and the wheel would stand still.
  tweens.LocalRotate(wheel->transform(), {0, 360, 0}, 1.0f, RotateMode::Angles)
      .SetEase(Ease::Linear);
  // AddLocal: a spin about the local z axis of an already tilted object.
  GameObject* spinner = GameObject::Create("spinner");
  spinner->transform().SetLocalEulerAngles({30, 0, 0});
  // Saved before the spin starts, as the reference for both later comparisons.
  const Quaternion tilt = spinner->transform().localRotation();
  tweens.LocalRotate(spinner->transform(), {0, 0, -360}, 1.0f, RotateMode::AddLocal)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  Frames(1, kQuarter);  // 0.25 s into both
  EXPECT_NEAR(wheel->transform().localEulerAngles().y, 90.0f, 0.01f);
  // The spin is multiplied on the right so that it applies in the object's own tilted frame; on
  // the left it would turn about the parent's z axis.
  const Quaternion expected = tilt * math::Euler({0, 0, -90});
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::fabs(glm::dot(spinner->transform().localRotation(), expected)), 1.0f, 1e-5f);
  Frames(1, kQuarter);
  EXPECT_NEAR(wheel->transform().localEulerAngles().y, 180.0f, 0.01f);
  Frames(2, kQuarter);  // one full turn: back where it began
  EXPECT_NEAR(std::fabs(glm::dot(spinner->transform().localRotation(), tilt)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, AlphaTweenKeepsTheOtherChannels) {
  Color c{1, 0, 0, 1};
  auto get = [&] { return c; };
  auto set = [&](Color v) { c = v; };
  tweens.To<Color>(get, set, Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
  // Both tweens write through the same setter, and the colour tween holds alpha at 1. Reading 0.5
  // below needs the alpha tween, created second, to write last and to take the other channels from
  // the current colour.
  tweens.ToAlpha(get, set, 0.0f, 1.0f).SetEase(Ease::Linear);
  Frames(2, kQuarter);
  // The colour moved on since the alpha tween started; the alpha tween must not put it back.
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0.5f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(TweenTest, JumpArcPeaksAtItsHeightAndLandsOnTheEnd) {
  tr.SetPosition({0, 1, 0});
  float peak = -1;
  float midHeight = -1;
  // One hop of height 2 from y = 1 peaks at 3, halfway through the second. Index 29 in the loop
  // below is the thirtieth frame, 0.5 s.
  tweens.Jump(tr, {4, 1, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
    peak = std::max(peak, tr.position().y);
  });
  for (int i = 0; i < 60; ++i) {
    engine.Step(kFrame);
    if (i == 29) midHeight = tr.position().y;
  }
  EXPECT_NEAR(midHeight, 3.0f, 1e-3f);  // halfway: the top of the arc
  EXPECT_NEAR(peak, 3.0f, 1e-3f);
  EXPECT_EQ(tr.position(), Vector3(4, 1, 0));

  // Two hops touch down halfway.
  GameObject* frog = GameObject::Create("frog");
  // Two hops share the one second, so the first peaks at 0.25 s and lands at 0.5 s, halfway along
  // x.
  tweens.LocalJump(frog->transform(), {2, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
  Frames(1, kQuarter);
  EXPECT_NEAR(frog->transform().localPosition().y, 1.0f, 1e-5f);
  Frames(1, kQuarter);
  ExpectNear(frog->transform().localPosition(), {1, 0, 0});
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthEndsBackHomeAndRepeatsWithTheSeed) {
  // Plays the shake in an engine of its own, so that its random numbers depend on the seed alone,
  // and returns the position after each of the 60 frames.
  auto run = [](uint64_t seed) {
    Engine e(EngineConfig{0.02, seed});
    GameObject* floor = GameObject::Create("floor");
    floor->transform().SetLocalPosition({1, 2, 3});
    std::vector<Vector3> seen;
    e.Get<TweenSystem>()
        .ShakePosition(floor->transform(), 1.0f, Vector3(0.3f, 0.3f, 0), 20, 90, true)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 60; ++i) {
      e.Step(kFrame);
      seen.push_back(floor->transform().localPosition());
    }
    return seen;
  };
  const std::vector<Vector3> a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  float furthest = 0;
  for (const Vector3& p : a) {
    const Vector3 offset = p - Vector3(1, 2, 3);
    EXPECT_LE(std::fabs(offset.x), 0.3f + 1e-5f);
    EXPECT_LE(std::fabs(offset.y), 0.3f + 1e-5f);
    EXPECT_EQ(offset.z, 0);  // a zero strength locks the axis
    furthest = std::max(furthest, glm::length(offset));
  }
  // The limits above would also hold for a shake that stays still; this rules that out.
  EXPECT_GT(furthest, 0.1f);
  EXPECT_EQ(a.back(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, PunchSwingsOutAndSettlesBack) {
  tr.SetLocalScale({1, 1, 1});
  float largest = 0;
  tweens.PunchScale(tr, {0.5f, 0.5f, 0.5f}, 0.5f, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
    largest = std::max(largest, tr.localScale().x);
  });
  // Thirty frames are the full 0.5 s, so the scale must have settled again.
  Frames(30, kFrame);
  EXPECT_GT(largest, 1.2f);
  ExpectNear(tr.localScale(), {1, 1, 1});
}

TEST_F(TweenTest, ExceptionsInCallbacksAreLoggedAndAbsorbed) {
  float x = 0;
  // Emptied first, so that the text found below must come from this test.
  Log::Get().Clear();
  tweens.To(&x, 1.0f, 0.25f).SetId("boom").OnComplete([] { throw std::runtime_error("no"); });
  // The first frame completes the tween and throws; the second shows that the engine keeps
  // stepping afterwards.
  Frames(2, kQuarter);
  EXPECT_TRUE(Log::Get().Contains("'boom': no"));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, HandlesFromAnEarlierEngineNeverNameLaterTweens) {
  Tween old;
  {
    Engine first;
    float x = 0;
    old = first.Get<TweenSystem>().To(&x, 1.0f, 1.0f);
    EXPECT_TRUE(old.IsActive());
  }
  // Created after the first engine is gone, so a handle that compared nothing but a position in a
  // list could take this tween for its own.
  float y = 0;
  Tween fresh = tweens.To(&y, 1.0f, 1.0f);
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, AKeptDelayedCallFiresAgainOnEachRestart) {
  // A zero delay is tried as well because such a call has no length to run through, yet must fire
  // once per start.
  for (float delay : {0.0f, 0.5f}) {
    int calls = 0;
    Tween t = tweens.DelayedCall(delay, [&] { ++calls; }).SetAutoKill(false);
    Frames(3, kQuarter);
    EXPECT_EQ(calls, 1) << "delay " << delay;
    t.Restart();
    Frames(3, kQuarter);
    EXPECT_EQ(calls, 2) << "delay " << delay;
    // The callback refers to calls, which ends with this pass of the loop, so the kept tween has
    // to go first.
    t.Kill();
  }
}

TEST_F(TweenTest, AKeptDelayedCallRestartedFromACallbackFiresAgain) {
  // A looping mover rests at each pass end by restarting one kept call from its step callback.
  int calls = 0, steps = 0;
  float x = 0;
  Tween rest = tweens.DelayedCall(0.0f, [&] { ++calls; }).SetAutoKill(false);
  // Paused at once, so that the first firing comes from a Restart and calls can match steps.
  rest.Pause();
  tweens.To(&x, 1.0f, 0.5f).SetLoops(-1, LoopType::Restart).OnStepComplete([&] {
    ++steps;
    rest.Restart();
  });
  // 2.25 s hold cycle ends at 0.5, 1.0, 1.5 and 2.0 s. The ninth frame leaves room for the call
  // restarted at 2.0 s to fire; stopping at eight could leave calls one behind steps.
  Frames(9, kQuarter);
  EXPECT_GE(steps, 3);
  EXPECT_EQ(calls, steps);
  rest.Kill();
}

}  // namespace
}  // namespace engine
