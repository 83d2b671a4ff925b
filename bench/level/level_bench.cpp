// Whole frames of the mechanisms course with 200 more shuttling platforms, the player riding
// the course's shuttle: tweens, rests, physics sync of the decks and the rider's own work.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/shipped_game.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "game/flow/application_data.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"
#include "game/register_types.h"
#include "kit/game_extensions.h"
#include "tests/support/allocation_counter.h"

namespace {

void BM_MovingPlatformsFrame(benchmark::State& state) {
  auto store = engine::MakeMemoryStore();
  {
    engine::Engine engine;
    PlayerZ* p = bench::BootShippedGame(engine, *store, LEVEL_CONTENT);
    engine::Content& content = engine.Get<engine::Content>();
    if (!p) {
      state.SkipWithError("no player");
      return;
    }
    engine.scenes().LoadScene("MechanismsCourse");
    engine.Step(1.0 / 60);
    // A field of platforms beside the course, each on its own beat.
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
      engine::GameObject* root = content.Instantiate("Prefabs/Mechanisms/ShuttlePlatform");
      root->transform().SetPosition(
          {-30 - 4.0f * static_cast<float>(i % 20), 1, 4.0f * static_cast<float>(i / 20)});
      root->transform().Find("Points/B")->SetLocalPosition({0, 0.5f * static_cast<float>(i % 7), 3});
    }
    // The rider stands on the course's own shuttle.
    engine.Step(1.0 / 60);
    const engine::Vector3 deck =
        engine::GameObject::Find("Shuttle")->transform().Find("Platform")->position();
    p->SetPosition(deck + engine::Vector3(0, 1.1f, 0), engine::Quaternion(1, 0, 0, 0));
    for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);

    const long before = parkour::testing::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
      engine.Step(1.0 / 60);
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(parkour::testing::AllocationCount() - before) /
        static_cast<double>(frames ? frames : 1);
    state.counters["riding"] = p->transform().parent() != &GameplayManagerZ::Ins()->transform();
  }
}
BENCHMARK(BM_MovingPlatformsFrame)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
