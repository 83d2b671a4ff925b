// Advancing many running tweens for one frame, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace engine;

void AddMovers(TweenSystem& tweens, int count) {
  for (int i = 0; i < count; ++i) {
    Transform& t = GameObject::Create("mover")->transform();
    const float f = static_cast<float>(i % 100);
    tweens.Move(t, {f, 2, -f}, 1.0f + 0.001f * f).SetLoops(-1, LoopType::Yoyo);
  }
}

// The tween pass alone: what the tween engine adds to a frame.
void BM_AdvanceMoveTweens(benchmark::State& state) {
  Engine engine;
  TweenSystem& tweens = engine.Get<TweenSystem>();
  AddMovers(tweens, static_cast<int>(state.range(0)));
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  const long before = parkour::testing::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    tweens.AfterTasks();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(parkour::testing::AllocationCount() - before) /
      static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_AdvanceMoveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole engine frame with the same tweens, for scale.
void BM_EngineFrameWithMoveTweens(benchmark::State& state) {
  Engine engine;
  AddMovers(engine.Get<TweenSystem>(), static_cast<int>(state.range(0)));
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_EngineFrameWithMoveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The engine's own cost per tween, with a setter that only stores a float.
void BM_AdvanceFloatTweens(benchmark::State& state) {
  Engine engine;
  TweenSystem& tweens = engine.Get<TweenSystem>();
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  for (float& v : values) tweens.To(&v, 5.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) tweens.AfterTasks();
}
BENCHMARK(BM_AdvanceFloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
