/*
 * Plays sequences on a real engine and checks the values and the order of events they produce.
 * Tweens are created first, then placed on a sequence's timeline, and from then on the sequence
 * drives them through loops, nesting, completion and kills. Time mostly advances in quarter
 * seconds, which are exact in binary, so frames land precisely on step boundaries. The tweened
 * variables are locals passed by pointer and must outlive the frames that write them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

constexpr double kQuarter = 0.25;

class SequenceTest : public TweenTest {
 protected:
  // Each entry pairs a name with the engine time at which it fired, so one comparison checks both
  // order and moment.
  std::vector<std::pair<std::string, double>> events;
  // Builds a callback and records nothing yet. The text is captured by copy because the argument
  // is gone when the callback runs.
  std::function<void()> Note(std::string what) {
    return [this, what] { events.emplace_back(what, engine.clocks().time); };
  }
  Tween Linear(float* value, float end, float duration, const std::string& name) {
    return tweens.To(value, end, duration)
        .SetEase(Ease::Linear)
        .OnStart(Note(name + " start"))
        .OnComplete(Note(name + " end"));
  }
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunOnTheTimeline) {
  float a = 0, b = 0, c = 0, d = 0;
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(&a, 1, 1, "a"));   // 0 .. 1
  s.Join(Linear(&b, 1, 0.5f, "b"));  // 0 .. 0.5, with a
  s.Append(Linear(&c, 1, 1, "c"));   // 1 .. 2, after everything
  // Insert takes a position on the timeline: d runs 0.5 .. 1 and leaves the length at 2.
  s.Insert(0.5f, Linear(&d, 1, 0.5f, "d"));
  s.AppendCallback(Note("callback"));  // at 2
  s.OnComplete(Note("sequence end"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

  // At 0.25 s a is a quarter through its one second and b halfway through its half second.
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(c, 0);
  Frames(2, kQuarter);
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_EQ(b, 1);
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_EQ(c, 0);
  Frames(2, kQuarter);
  EXPECT_FLOAT_EQ(c, 0.25f);
  EXPECT_EQ(d, 1);
  Frames(3, kQuarter);
  EXPECT_EQ(c, 1);
  EXPECT_FALSE(s.IsActive());
  // a and b sit at 0 but note their start at 0.25, the first frame. d and c start in the very
  // frame that reaches their positions, 0.5 and 1. Within one frame, ends come before the starts
  // that follow them, and the sequence's own completion comes last.
  const std::vector<std::pair<std::string, double>> expected = {
      {"a start", 0.25}, {"b start", 0.25},    {"b end", 0.5},   {"d start", 0.5},
      {"a end", 1.0},    {"d end", 1.0},       {"c start", 1.0}, {"c end", 2.0},
      {"callback", 2.0}, {"sequence end", 2.0}};
  EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, RestartLoopsReplayEveryStepFromItsOwnStart) {
  float scale = 1;
  int beats = 0;
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.To(&scale, 0.9f, 0.5f).SetEase(Ease::Linear));
  s.Append(tweens.To(&scale, 1.0f, 0.5f).SetEase(Ease::Linear));
  s.AppendCallback([&] { ++beats; });
  s.SetLoops(-1);
  // A cycle is two frames down and two up. The fifth value, 0.95, shows the first step starting
  // from 1 again, and nine frames stop inside the third cycle, hence two beats.
  const std::vector<float> expected = {0.95f, 0.9f, 0.95f, 1.0f, 0.95f, 0.9f, 0.95f, 1.0f, 0.95f};
  for (float e : expected) {
    Frames(1, kQuarter);
    EXPECT_NEAR(scale, e, 1e-6f);
  }
  EXPECT_EQ(beats, 2);
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  float x = 0, y = 0;
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.To(&x, 1.0f, 1.0f).SetEase(Ease::Linear));
  s.Append(tweens.To(&y, 1.0f, 1.0f).SetEase(Ease::Linear));
  s.SetLoops(2, LoopType::Yoyo);
  // The way back mirrors time over the 4 s total: 2.5 s plays position 1.5, halfway through y, and
  // 3.5 s plays position 0.5, halfway through x.
  Frames(10, kQuarter);  // 2.5 s: on the way back, in y's half
  EXPECT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 0.5f);
  Frames(4, kQuarter);  // 3.5 s: in x's half
  EXPECT_EQ(y, 0);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Frames(2, kQuarter);
  EXPECT_EQ(x, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, IntervalsAndAWholeSequenceEase) {
  float x = 0, y = 0;
  bool done = false;
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.To(&x, 1.0f, 0.5f).SetEase(Ease::Linear));
  s.PrependInterval(0.5f);  // x now runs 0.5 .. 1
  s.AppendInterval(0.5f);
  s.OnComplete([&] { done = true; });
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Frames(2, kQuarter);
  EXPECT_EQ(x, 0);
  Frames(2, kQuarter);
  EXPECT_EQ(x, 1);
  // x is done at 1 s, but the trailing interval holds completion back until 1.5 s.
  EXPECT_FALSE(done);
  Frames(2, kQuarter);
  EXPECT_TRUE(done);

  Sequence eased = tweens.CreateSequence();
  eased.Append(tweens.To(&y, 1.0f, 1.0f).SetEase(Ease::Linear));
  // The sequence's ease bends its whole timeline: halfway, InQuad gives 0.25, so the linear child
  // is played at 0.25 s.
  eased.SetEase(Ease::InQuad);
  Frames(2, kQuarter);
  EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(SequenceTest, NestedSequencesReplayWithTheirParent) {
  float x = 0, y = 0;
  Sequence inner = tweens.CreateSequence();
  inner.Append(tweens.To(&x, 1.0f, 0.5f).SetEase(Ease::Linear));
  inner.Append(tweens.To(&y, 1.0f, 0.5f).SetEase(Ease::Linear));
  Sequence outer = tweens.CreateSequence();
  // One cycle is 0.5 s of waiting plus 1 s of inner, so two cycles end at 3 s.
  outer.AppendInterval(0.5f).Append(inner).SetLoops(2);
  Frames(3, kQuarter);  // 0.75 s
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(y, 0);
  // A frame landing exactly on the end of a cycle shows the end values; the rewind comes with the
  // next frame.
  Frames(3, kQuarter);  // 1.5 s: the first cycle just ended
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  Frames(1, kQuarter);  // the second cycle sits in its interval, with everything rewound
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  Frames(3, kQuarter);  // 2.5 s
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(y, 0.5f);
  Frames(1, kQuarter);
  EXPECT_EQ(y, 1);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, CompleteJumpsEveryStepToTheEndInOrder) {
  // A pop interrupted halfway must still land on its final scale.
  tr.SetLocalScale({1, 1, 1});
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.Scale(tr, 1.2f, 0.1f).SetEase(Ease::InOutSine).OnComplete(Note("up")));
  s.Append(tweens.Scale(tr, 1.0f, 0.2f).SetEase(Ease::InOutSine).OnComplete(Note("down")));
  Frames(1, 0.05);
  EXPECT_GT(tr.localScale().x, 1.0f);
  // Both steps must finish, including the one not yet started, and in timeline order. The other
  // way round, the scale would be left at 1.2.
  s.Complete();
  EXPECT_EQ(tr.localScale(), Vector3(1, 1, 1));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, "up");
  EXPECT_EQ(events[1].first, "down");
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingReachesTheWholeSequence) {
  GameObject* icon = GameObject::Create("icon");
  float x = 0;
  bool killed = false;
  Tween child = tweens.To(&x, 1.0f, 1.0f).SetId("toggle_7");
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.Scale(icon->transform(), 0.5f, 1.0f)).Append(child).OnKill([&] {
    killed = true;
  });
  EXPECT_TRUE(tweens.IsTweening("toggle_7"));
  EXPECT_TRUE(tweens.IsTweening(icon));
  // The id belongs to one child, yet killing it takes down the whole sequence, and the result is
  // 1.
  EXPECT_EQ(tweens.KillById("toggle_7"), 1);
  EXPECT_TRUE(killed);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(child.IsActive());

  // A destroyed target inside a sequence stops the sequence, silently.
  int calls = 0;
  Sequence t = tweens.CreateSequence();
  t.Append(tweens.To(&x, 1.0f, 1.0f)).Append(tweens.Scale(icon->transform(), 0.5f, 1.0f));
  t.OnUpdate([&] { ++calls; }).OnKill([&] { ++calls; });
  Frames(1, kQuarter);
  GameObject::Destroy(icon);
  Frames(1, kQuarter);
  // Counted after the frame in which the icon is destroyed. The icon's step would begin only at 1
  // s, so the sequence stops even though it has not reached that step.
  const int before = calls;
  Frames(2, kQuarter);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(SequenceTest, OnlyNewTweensJoinAndOnlyUnstartedSequencesTakeThem) {
  float x = 0, y = 0;
  Tween shared = tweens.To(&x, 1.0f, 1.0f).SetEase(Ease::Linear);
  Sequence first = tweens.CreateSequence();
  first.Append(shared);
  Sequence second = tweens.CreateSequence();
  second.Append(shared);  // already taken: refused
  // A refused step adds no length, which is how the refusal shows.
  EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
  Frames(1, kQuarter);
  Tween loose = tweens.To(&y, 1.0f, 1.0f);
  first.Append(loose);  // started: refused, and the tween runs on its own
  EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
  // At 1 s first is finished, while loose, created at 0.25 s, still has a quarter second to go.
  Frames(3, kQuarter);
  EXPECT_EQ(x, 1);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(loose.IsPlaying());
  EXPECT_GT(y, 0);
}

}  // namespace
}  // namespace engine
