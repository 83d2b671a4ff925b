// A crowded level frame: the mechanisms course with 200 more shuttling platforms, 100 togglers
// and 200 traps, the player riding the course's shuttle. The whole engine step is measured.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
#include "game/level/toggler_z.h"
#include "game/player/player_z.h"
#include "game/register_types.h"
#include "kit/game_extensions.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Every trap and toggler kind of the course, in turn.
constexpr const char* kTraps[] = {"Spikes",   "Blade",         "HiddenTrap",    "TimedBlade",
                                  "BearTrap", "CollapseFloor", "Glass",         "VanishFloor",
                                  "Spring",   "SpringBomb",    "Lobster",       "TrapCreature",
                                  "ChainPad", "DeadlyGround",  "PressurePlate", "ChainWall"};
// Indexed with i % 3 below, so the modulus and the number of names here have to change together.
constexpr const char* kTogglers[] = {"Gate", "GroupGate", "Fan"};

void BM_CrowdedLevelFrame(benchmark::State& state) {
  // Declared before the engine so that it is destroyed after it: booting hands the engine a plain
  // pointer to this store.
  auto store = engine::MakeMemoryStore();
  engine::Engine engine;
  PlayerZ* p = bench::BootShippedGame(engine, *store, LEVEL_CONTENT);
  engine::Content& content = engine.Get<engine::Content>();
  if (!p) {
    state.SkipWithError("no player");
    return;
  }
  engine.scenes().LoadScene("MechanismsCourse");
  engine.Step(1.0 / 60);

  // Fields beside the course, far enough that the rider meets none of them.
  const auto at = [](int i, float x0, float z0) {
    // Lays out rows of 20, 4 apart towards negative x, with rows 5 apart in z. For i = 47 and x0 =
    // -70 the column is 7 and the row 2, giving x = -98 and z = 10. A row spans 76, so the three
    // fields, starting at -70, -170 and -270, do not overlap.
    return Vector3(x0 - 4.0f * static_cast<float>(i % 20), 0,
                   z0 + 5.0f * static_cast<float>(i / 20));
  };
  for (int i = 0; i < 200; ++i) {
    GameObject* root = content.Instantiate("Prefabs/Mechanisms/ShuttlePlatform");
    root->transform().SetPosition(at(i, -70, 0) + Vector3(0, 1, 0));
    // The end point's height cycles through 0 to 3 in steps of 0.5, so neighbouring platforms
    // travel on different slopes.
    root->transform().Find("Points/B")->SetLocalPosition({0, 0.5f * static_cast<float>(i % 7), 3});
  }
  for (int i = 0; i < 100; ++i) {
    // Kind follows i % 3 and the open state i % 2, so each kind appears both open and closed: the
    // gates at i = 0 and 6 stay closed, those at 3 and 9 are opened.
    GameObject* go = content.Instantiate(std::string("Prefabs/Mechanisms/") + kTogglers[i % 3]);
    go->transform().SetPosition(at(i, -170, 0));
    // Half of them open: the fans spin.
    if (i % 2) go->GetComponent<TogglerZ>()->Open();
  }
  for (int i = 0; i < 200; ++i) {
    // The 16 matches the length of kTraps. 200 is 12 full rounds plus 8, so the first eight kinds
    // appear 13 times and the rest 12.
    GameObject* go = content.Instantiate(std::string("Prefabs/Mechanisms/") + kTraps[i % 16]);
    go->transform().SetPosition(at(i, -270, 0));
  }
  engine.Step(1.0 / 60);
  const Vector3 deck = GameObject::Find("Shuttle")->transform().Find("Platform")->position();
  p->SetPosition(deck + Vector3(0, 1.1f, 0), engine::Quaternion(1, 0, 0, 0));
  for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);  // past every first frame

  // Taken after the warm-up, so loading and instantiating stay out of the per-frame figure.
  const long before = parkour::testing::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.Step(1.0 / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(parkour::testing::AllocationCount() - before) /
      static_cast<double>(frames ? frames : 1);
  // Reads 1 while the player's parent is something other than the gameplay manager, as when a
  // platform carries it, and 0 otherwise. It is sampled once after the loop, so it describes the
  // end of the run.
  state.counters["riding"] = p->transform().parent() != &GameplayManagerZ::Ins()->transform();
}
BENCHMARK(BM_CrowdedLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
