// Running tweens must not touch the heap frame after frame. Its own binary: it links the
// counting operator new.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"
#include "tests/support/allocation_counter.h"

namespace engine {
namespace {

TEST(TweenAllocTest, RunningTweensAllocateNothingPerFrame) {
  Engine engine;
  TweenSystem& tweens = engine.Get<TweenSystem>();
  float value = 0;
  for (int i = 0; i < 40; ++i) {
    Transform& t = GameObject::Create("mover")->transform();
    const float f = static_cast<float>(i);
    tweens.Move(t, {f, 1, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo).SetId("move");
    tweens.Rotate(t, {0, 90, 0}, 0.9f).SetLoops(-1, LoopType::Incremental);
    PathOptions o;
    o.type = PathType::CatmullRom;
    o.orientation = PathOrientation::Forward;
    tweens
        .Path(GameObject::Create("rider")->transform(), {{0, 0, 0}, {1, 0, f}, {2, 1, 0}}, 1.3f, o)
        .SetLoops(-1, LoopType::Yoyo)
        .OnWaypointChange([&value](int w) { value += static_cast<float>(w); });
    tweens.ShakePosition(GameObject::Create("floor")->transform(), 0.5f, 0.3f).SetLoops(-1);
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.Scale(t, 1.2f, 0.1f))
        .Append(tweens.Scale(t, 1.0f, 0.2f))
        .AppendCallback([&value] { value += 1; });
    s.SetLoops(-1).SetTimeSource(TimeSource::Real);
    tweens.To(&value, 5.0f, 0.4f).SetLoops(-1, LoopType::Yoyo).SetTimeSource(TimeSource::Fixed);
  }
  // Half a second of warm-up lets the tweens start and buffers grow before counting begins. The
  // 240 measured frames last four seconds, enough for every loop here to wrap, as the longest
  // cycle is 1.3 s.
  for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
  const long before = parkour::testing::AllocationCount();
  // With a count stuck at zero, the comparison below would pass without measuring anything.
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  for (int i = 0; i < 240; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
  // Each pass leaves six: move, rotate, path, shake, sequence and value tween, so 40 * 6 = 240.
  // The two scales belong to their sequence and are not counted separately. The figure also shows
  // that nothing ended during the measurement.
  EXPECT_EQ(tweens.ActiveCount(), 240u);
}

}  // namespace
}  // namespace engine
