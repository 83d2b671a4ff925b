// One engine frame of a level's worth of worn animations: props that bob, blades that spin,
// signs that swing, floors that shake, glows that fade.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "gui/anim/clock_wise_animation.h"
#include "gui/anim/fading_sprite_renderer.h"
#include "gui/anim/shaking_anim.h"
#include "gui/anim/spinning_anim.h"
#include "gui/anim/yoyo_animation.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace KeltoExtension::GUI;  // NOLINT: bench code

// `count` objects of each of five kinds.
void AddProps(int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject::Create("Bob")->AddComponent<YoYoAnimation>()->distance = 0.5f;
    engine::GameObject::Create("Blade")->AddComponent<SpinningAnim>()->spinY = true;
    engine::GameObject::Create("Sign")->AddComponent<ClockWiseAnimation>();
    engine::GameObject::Create("Floor")->AddComponent<ShakingAnim>();
    engine::GameObject* glow = engine::GameObject::Create("Glow");
    glow->AddComponent<engine::SpriteRenderer>();
    glow->AddComponent<FadingSpriteRenderer>();
  }
}

void BM_FrameWithWornAnimations(benchmark::State& state) {
  engine::Engine engine;
  AddProps(static_cast<int>(state.range(0)));
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  const long before = parkour::testing::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.Step(1.0 / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(parkour::testing::AllocationCount() - before) /
      static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_FrameWithWornAnimations)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
