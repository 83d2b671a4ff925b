// The tween mover items use, placement records, the follower and the path point aids.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/level/follow_transform_object_z.h"
#include "game/level/moving_c_transform_z.h"
#include "game/level/point_creator.h"
#include "game/level/spiral_sort_z.h"
#include "game/level/transform_configs.h"
#include "tests/game/level/mover_fixture.h"

namespace level_test {
namespace {

// Checks the tween mover, the placement record, the follower and the point creators against values
// worked out by hand, stepping the engine by fixed frames where time matters. The graphic hangs
// under the mover as a separate child, so travel is read from the parent's transform and swelling
// or popping from the child's scale. Curve and polyline sampling are static calls and are tested
// without an engine.
class TweenMoverTest : public MoverTest {
 protected:
  // Members initialise in declaration order after the base's engine exists; `graphic` uses `mover`
  // as its parent, so it has to stay below it.
  MovingCTransformZ* mover = engine::GameObject::Create("item")->AddComponent<MovingCTransformZ>();
  engine::Transform& graphic = engine::GameObject::Create("graphic", &mover->transform())->transform();
  void SetUp() override { mover->graphic = &graphic; }
};

TEST_F(TweenMoverTest, JumpSwellsTheGraphicForHalfItsTimeAndShrinksItForTheOtherHalf) {
  int finished = 0;
  // One second long and two units high. Height follows 4·2·t·(1−t), which is 1.5 at t = 0.25 and 2
  // at t = 0.5, while z runs evenly as 4t.
  mover->Jump({0, 0, 4}, 1, 2, [&] { ++finished; });
  struct Sample {
    double at;
    float scale, y, z;
  };
  // In-out sine: half way through each half, half way between 1 and 1.2.
  const Sample samples[] = {
      {0.25, 1.1f, 1.5f, 1}, {0.5, 1.2f, 2, 2}, {0.75, 1.1f, 1.5f, 3}, {1.0, 1, 0, 4}};
  for (const Sample& s : samples) {
    // Checked before each advance, the one to 1.0 included, so the callback may not come until the
    // last stretch. The 1e-4 slack below keeps rounding in the summed frame times from costing an
    // extra frame.
    EXPECT_EQ(finished, 0);
    while (mover->movingTween.IsActive() && mover->movingTween.Elapsed() < s.at - 1e-4) Frames(1);
    SCOPED_TRACE(s.at);
    // The tolerances allow about one frame of lag: at t = 0.25 the height and z each change by
    // 4/60 ≈ 0.07 a frame, the scale by about 0.01.
    EXPECT_NEAR(graphic.localScale().x, s.scale, 0.015f);
    EXPECT_NEAR(mover->transform().position().y, s.y, 0.1f);
    EXPECT_NEAR(mover->transform().position().z, s.z, 0.1f);
  }
  EXPECT_EQ(finished, 1);
  Run(0.2);
  EXPECT_FLOAT_EQ(graphic.localScale().x, 1);  // no pop after a jump
}

TEST_F(TweenMoverTest, MovesAndLocalJumpsFinishThenPop) {
  using Op = std::function<void(MovingCTransformZ&, std::function<void()>)>;
  const Op ops[] = {
      [](MovingCTransformZ& m, std::function<void()> f) { m.WorldMove({3, 0, 0}, 0.5f, f); },
      [](MovingCTransformZ& m, std::function<void()> f) { m.LocalMove({3, 0, 0}, 0.5f, f); },
      [](MovingCTransformZ& m, std::function<void()> f) { m.LocalJump({3, 0, 0}, 0.5f, 1, f); },
  };
  for (const Op& op : ops) {
    mover->transform().SetPosition({0, 0, 0});
    // Starts at 0, a value the check for 1 rejects, so a callback that never runs fails too.
    float scaleAtFinish = 0;
    op(*mover, [&] { scaleAtFinish = graphic.localScale().x; });
    Run(0.55);
    // The callback sees the graphic still at its normal size: the pop shows only after the finish
    // has been reported. It is past 1.15 about 0.15 s later and settled again by 0.45 s.
    EXPECT_FLOAT_EQ(scaleAtFinish, 1);
    ExpectNear(mover->transform().position(), {3, 0, 0});
    Run(0.1);
    EXPECT_GT(graphic.localScale().x, 1.15f);
    Run(0.3);
    EXPECT_NEAR(graphic.localScale().x, 1, 1e-3f);
  }
}

TEST_F(TweenMoverTest, ANewTweenOfAKindReplacesTheOldAndDestroyKillsThemAll) {
  mover->WorldMove({10, 0, 0}, 1);
  Run(0.5);
  // Placing the mover by hand has to end the one-second move at its halfway point; a surviving
  // tween would carry x on to 10 during the next second.
  mover->SetPosition({0, 5, 0});
  Run(1);
  ExpectNear(mover->transform().position(), {0, 5, 0});

  mover->ScaleUp();
  EXPECT_FLOAT_EQ(graphic.localScale().x, 0);
  Run(0.25);
  // Cuts the growth short: the scale goes to 1 and no leftover scale tween pulls it away in the
  // half second after.
  mover->ResetGraphicScale();
  Run(0.5);
  EXPECT_FLOAT_EQ(graphic.localScale().x, 1);

  // Rotation, scale and movement are different kinds, so all three run side by side. The count of
  // exactly 3 also shows that nothing is left over from the tweens above.
  mover->LocalRotate({0, 90, 0}, 1);
  mover->Scale(2, 1);
  mover->LocalMove({1, 1, 1}, 1);
  Run(0.1);
  EXPECT_EQ(tweens.ActiveCount(), 3u);
  engine::GameObject::Destroy(mover);
  Frames(1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(TransformConfigsTest, AppliesPositionAnglesScaleAndCopiesThemBack) {
  engine::Engine engine;
  engine::Transform& t = engine::GameObject::Create("t")->transform();
  const TransformConfigs c{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}};
  c.Apply(t);
  ExpectNear(t.localPosition(), {1, 2, 3});
  ExpectNear(t.localEulerAngles(), {0, 90, 0});
  ExpectNear(t.localScale(), {2, 2, 2});
  TransformConfigs back;
  // A fresh record has a scale of 1, not 0, so applying one that was never filled in would not
  // flatten its target.
  ExpectNear(back.Scale, {1, 1, 1});
  back.CopyValue(t);
  ExpectNear(back.Position, c.Position);
  ExpectNear(back.Angle, c.Angle);
  ExpectNear(back.Scale, c.Scale);
}

TEST_F(MoverTest, FollowerCopiesPositionNotRotation) {
  engine::Transform& target = engine::GameObject::Create("target")->transform();
  auto* f = engine::GameObject::Create("follower")->AddComponent<FollowTransformObjectZ>();
  f->followTransform = &target;
  // The target is turned as well as moved, so a follower that copied rotation would show a yaw of
  // 90 instead of 0.
  target.SetPositionAndRotation({1, 2, 3}, engine::math::Euler({0, 90, 0}));
  Frames(1);
  ExpectNear(f->transform().position(), {1, 2, 3});
  EXPECT_NEAR(Yaw(f->transform()), 0, 1e-3f);
}

TEST_F(MoverTest, SpiralSortMakesAStaircase) {
  auto* s = engine::GameObject::Create("stairs")->AddComponent<SpiralSortZ>();
  s->stepHeight = 0.5f;
  s->stepAngle = 30;
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("step", &s->transform());
  s->Sort();
  // Each child is placed by its index: the third has index 2, so it stands at 2 · 0.5 = 1 high,
  // turned 2 · 30 = 60 degrees.
  engine::Transform* third = s->transform().GetChild(2);
  ExpectNear(third->localPosition(), {0, 1, 0});
  ExpectNear(third->localEulerAngles(), {0, 60, 0});
}

TEST(BizierPointCreatorTest, SamplesTheCurveInSinglePrecisionSteps) {
  const Vector3 p0(0, 0, 0), p1(0, 4, 0), p2(4, 4, 0), p3(4, 0, 0);
  // The cubic Bézier written out separately from the sampler, giving the expected point for each
  // parameter in `ts`.
  auto at = [&](float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
  };
  struct Case {
    int count;
    std::vector<float> ts;
  };
  // The parameter step is 1 / (count − 1), so 5 points are 0.25 apart and 3 are 0.5 apart. A count
  // of 1 or less leaves just the start point.
  const Case cases[] = {
      {5, {0, 0.25f, 0.5f, 0.75f, 1}},
      {3, {0, 0.5f, 1}},
      // Tenths sum to just over 1 in floats: the end point is lost.
      {11, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}},
      {1, {0}},
      {-2, {0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    const auto got = BizierPointCreator::Sample(p0, p1, p2, p3, k.count);
    ASSERT_EQ(got.size(), k.ts.size());
    for (size_t i = 0; i < got.size(); ++i) ExpectNear(got[i], at(k.ts[i]));
  }
}

TEST_F(MoverTest, PointCreatorsNeedTheirPointsAndReverseWhenAsked) {
  auto* bezier = engine::GameObject::Create("curve")->AddComponent<BizierPointCreator>();
  bezier->controlPoints = Points({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}});
  // Three control points are not enough for a cubic, and the result is an empty path, not a
  // partial one.
  EXPECT_TRUE(bezier->GetPath().empty());
  bezier->controlPoints = Points({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}});
  bezier->reversePath = true;
  const auto path = bezier->GetPath();
  ASSERT_EQ(path.size(), 5u);
  ExpectNear(path.front(), {4, 0, 0});
  // Halfway along the curve x is 3/8·4 + 1/8·4 = 2 and y is 3/8·4 + 3/8·4 = 3. Being the middle of
  // five, this point is the same in either direction; the front shows the reversal.
  ExpectNear(path[2], {2, 3, 0});
}

TEST(SimplePointCreatorTest, ResamplesThePolylineEvenlyKeepingItsEnds) {
  const std::vector<Vector3> l = {{0, 0, 0}, {6, 0, 0}, {6, 0, 4}};  // 10 m
  struct Case {
    int count;
    std::vector<Vector3> out;
  };
  // Spacing is length / (count − 1): 6 points are 2 m apart and happen to hit the corner, while 3
  // are 5 m apart and cut it off. A count of 0 is raised to the 3 points given.
  const Case cases[] = {
      {6, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {6, 0, 2}, {6, 0, 4}}},
      {3, {{0, 0, 0}, {5, 0, 0}, {6, 0, 4}}},
      {0, {{0, 0, 0}, {5, 0, 0}, {6, 0, 4}}},  // never fewer points than it was given
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    const auto got = SimplePointCreator::Resample(l, k.count);
    ASSERT_EQ(got.size(), k.out.size());
    for (size_t i = 0; i < got.size(); ++i) ExpectNear(got[i], k.out[i]);
  }
  // Spacing under 0.01: the positions as they were.
  const std::vector<Vector3> tiny = {{0, 0, 0}, {0.005f, 0, 0}, {0.01f, 0, 0}};
  // 0.01 m over 99 gaps is about 0.0001 m a step, far below the limit, so 3 points come back and
  // not 100.
  const auto same = SimplePointCreator::Resample(tiny, 100);
  ASSERT_EQ(same.size(), 3u);
  ExpectNear(same[1], tiny[1]);
}

}  // namespace
}  // namespace level_test
