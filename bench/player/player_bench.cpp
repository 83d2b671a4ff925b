// The player's own work in one frame while walking: the move input, its Update with the ground,
// ladder and ledge probes, and the trigger manager's pass, on the test course's flat lane.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/support/shipped_game.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "game/flow/application_data.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_trigger_manager_z.h"
#include "game/player/player_z.h"
#include "game/register_types.h"
#include "kit/game_extensions.h"
#include "tests/support/allocation_counter.h"

namespace {

void BM_PlayerFrame(benchmark::State& state) {
  auto store = engine::MakeMemoryStore();
  {
    engine::Engine engine;
    PlayerZ* p = bench::BootShippedGame(engine, *store, PLAYER_CONTENT);
    if (!p) {
      state.SkipWithError("no player");
      return;
    }
    engine.scenes().LoadScene("TestCourse");
    p->SetPosition(engine::Vector3(0, 1.1f, 8), engine::Quaternion(1, 0, 0, 0));
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);

    PlayerTriggerManagerZ* triggers = p->triggerManager.Get();
    const long before = parkour::testing::AllocationCount();
    int64_t frames = 0;
    float angle = 0;
    for (auto _ : state) {
      // Walk in a circle so the character stays on the lane.
      angle += 0.05f;
      p->OnMoveInput({std::sin(angle), std::cos(angle)});
      p->Update();
      if (triggers) triggers->Update();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(parkour::testing::AllocationCount() - before) /
        static_cast<double>(frames ? frames : 1);
  }
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
