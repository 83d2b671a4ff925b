// One physics step of a busy level: 100 character controllers each moving once, 2,000 static
// boxes and 300 trigger volumes spread over a large ground, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace engine;

constexpr float kHalfSize = 60;  // the ground is 120 x 120
constexpr double kStep = 0.02;

struct Counter : Component {
  int calls = 0;
  void OnTriggerEnter(Collider&) override { ++calls; }
  void OnTriggerStay(Collider&) override { ++calls; }
  void OnTriggerExit(Collider&) override { ++calls; }
};

float Spread(Random& random) { return random.Range(-kHalfSize + 2, kHalfSize - 2); }

void AddBox(Vector3 position, Vector3 size, bool trigger) {
  GameObject* go = GameObject::Create(trigger ? "Zone" : "Block");
  go->transform().SetPosition(position);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
}

struct Level {
  std::vector<CharacterController*> controllers;
  std::vector<float> headings;
};

Level BuildLevel() {
  Random random;
  random.Seed(7);
  AddBox({0, -0.5f, 0}, {2 * kHalfSize, 1, 2 * kHalfSize}, false);
  for (int i = 0; i < 2000; ++i) {
    const Vector3 size(random.Range(0.5f, 2.0f), random.Range(0.3f, 2.0f),
                       random.Range(0.5f, 2.0f));
    AddBox({Spread(random), size.y / 2, Spread(random)}, size, false);
  }
  // About two volumes over any point of the ground.
  for (int i = 0; i < 300; ++i) AddBox({Spread(random), 1.5f, Spread(random)}, {9, 3, 9}, true);
  Level level;
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("Player");
    go->transform().SetPosition({Spread(random), 1.2f, Spread(random)});
    go->AddComponent<Counter>();
    level.controllers.push_back(go->AddComponent<CharacterController>());
    level.headings.push_back(random.Range(0.0f, 6.2831853f));
  }
  return level;
}

// Each controller walks at 5 m/s under a gentle gravity, turning a little every step.
void MoveAll(Level& level) {
  for (size_t i = 0; i < level.controllers.size(); ++i) {
    float& heading = level.headings[i];
    heading += 0.02f;
    const Vector3 v(std::cos(heading) * 5, -2, std::sin(heading) * 5);
    level.controllers[i]->Move(v * static_cast<float>(kStep));
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  Engine engine(EngineConfig{kStep, 1});
  Physics& physics = engine.Get<Physics>();
  Level level = BuildLevel();
  engine.clocks().deltaTime = kStep;
  for (int i = 0; i < 200; ++i) {
    MoveAll(level);
    physics.FixedStep(kStep);
  }
  const long before = parkour::testing::AllocationCount();
  int64_t steps = 0;
  for (auto _ : state) {
    MoveAll(level);
    physics.FixedStep(kStep);
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(parkour::testing::AllocationCount() - before) /
      static_cast<double>(steps ? steps : 1);
  state.counters["trigger_pairs"] = static_cast<double>(physics.triggerPairCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond);

// The same step without the moves: what sync, the world step and triggers cost alone.
void BM_PhysicsStepOnly(benchmark::State& state) {
  Engine engine(EngineConfig{kStep, 1});
  Physics& physics = engine.Get<Physics>();
  Level level = BuildLevel();
  engine.clocks().deltaTime = kStep;
  for (int i = 0; i < 50; ++i) {
    MoveAll(level);
    physics.FixedStep(kStep);
  }
  for (auto _ : state) physics.FixedStep(kStep);
}
BENCHMARK(BM_PhysicsStepOnly)->Unit(benchmark::kMillisecond);

}  // namespace
