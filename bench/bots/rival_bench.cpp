// A whole frame of world 1 with its rivals racing: the roster, every bot's states and probes,
// their models and animation, the crowd and the physics, with 0, 8 and 64 rivals.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "game/bots/jumper_bot_z.h"
#include "game/bots/parkour_area_manager.h"
#include "game/bots/parkour_bot_manager.h"
#include "game/flow/check_point_manager_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/register_types.h"
#include "tests/support/allocation_counter.h"

namespace {

void BM_WorldFrame(benchmark::State& state) {
  const int rivals = static_cast<int>(state.range(0));
  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  engine::Engine engine;
  engine.SetStore(store.get());
  engine.Get<engine::SceneRenderSettings>();
  RegisterAllTypes();
  engine::Content& content = engine.Get<engine::Content>();
  content.SetRoot(RIVAL_CONTENT);
  engine.scenes().LoadScene("World 1");
  engine.Step(1.0 / 60);  // the surface bakes, the areas switch their links off

  engine::GameObject* managers = engine::GameObject::Create("Managers");
  auto* areas = managers->AddComponent<NPBot::ParkourAreaManager>();
  auto* roster = managers->AddComponent<NPBot::ParkourBotManager>();
  if (auto* rooms = engine.world().FindObjectOfType<CheckPointManagerZ>()) areas->SetArea(rooms->areas);
  NPBot::NameDatas* names = content.Load<NPBot::NameDatas>("Datas/Bots/RivalNames");
  roster->nameDatas = names;
  roster->botTemplate = engine::TemplateRef("Prefabs/Bots/Rival");
  roster->startConfigs = {{0, 3, 0}, {1, 2, 0}};
  roster->minBotNum = roster->maxBotNum = rivals;
  roster->Initialize(NPBot::ProfileData("", 0, true));
  roster->IsOn = true;
  SkinDataZ* skin = content.Load<SkinDataZ>("Datas/Skins/skin_red");
  for (int i = 0; i <= rivals; ++i) engine.Step(1.0 / 60);
  for (auto& b : roster->createdBots)
    if (auto* bot = dynamic_cast<NPBot::JumperBotZ*>(b.Get()))
      if (CharacterGraphicZ* g = bot->graphic.Get()) g->ChangeModel(skin);
  // Rivals that leave are replaced at once (minimum = maximum), so the count holds.
  for (int i = 0; i < 600; ++i) engine.Step(1.0 / 60);

  const long before = parkour::testing::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.Step(1.0 / 60);
    ++frames;
  }
  state.counters["rivals"] = static_cast<double>(roster->createdBots.size());
  state.counters["allocs_per_frame"] =
      static_cast<double>(parkour::testing::AllocationCount() - before) /
      static_cast<double>(frames ? frames : 1);
}
// The same stretch of race for every count: rivals bunch up early and spread out later, so
// timing each count over however many frames the library picks would compare different races.
BENCHMARK(BM_WorldFrame)
    ->Arg(0)
    ->Arg(8)
    ->Arg(64)
    ->Iterations(1800)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
