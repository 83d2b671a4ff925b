// One engine frame with many components updating, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace engine;

// Does next to no work of its own, so the frame time mostly reflects the engine's cost of updating
// components.
struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += Time::deltaTime() * 90.0f; }
};

struct Waiter : Component {
  void Start() override { StartTask(Loop()); }
  // At 60 steps a second, 0.05 s is about three frames, so the waiters resume on some frames and
  // only wait on the others.
  Task Loop() {
    while (true) co_await Wait(0.05f);
  }
};

void BM_EngineFrame(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  Engine engine;
  constexpr int kPerObject = 10;
  // For the argument 10000 this makes 1000 objects with ten spinners each.
  for (int i = 0; i < components / kPerObject; ++i) {
    GameObject* go = GameObject::Create("spinner");
    for (int c = 0; c < kPerObject; ++c) go->AddComponent<Spinner>();
  }
  for (int i = 0; i < 100; ++i) GameObject::Create("waiter")->AddComponent<Waiter>();
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);  // past Start: steady state
  // Read after the warm-up, so that building the objects and starting the tasks do not count as
  // per-frame allocations.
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
BENCHMARK(BM_EngineFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Reading weak references: what every component that points at another pays per access.
void BM_RefGet(benchmark::State& state) {
  Engine engine;
  std::vector<engine::Ref<GameObject>> refs;
  for (int i = 0; i < 1000; ++i) refs.emplace_back(GameObject::Create("target"));
  for (auto _ : state) {
    int live = 0;
    // One iteration reads 1000 handles, so the reported time is for the whole batch. The targets
    // stay alive throughout, which makes this the cost of successful reads.
    for (const auto& r : refs) live += r.Get() != nullptr;
    // Keeps the compiler from discarding the loop as unused work.
    benchmark::DoNotOptimize(live);
  }
}
BENCHMARK(BM_RefGet);

}  // namespace
