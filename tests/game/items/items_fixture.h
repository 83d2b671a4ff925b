#pragma once
// The real game on a real SQLite save that outlives each launch: a launch is an engine booted
// on the save file, played headless at 1/60 s; Relaunch ends it and boots a new one on the same
// file, as a player closing and opening the game would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "game/flow/app_manager_z.h"
#include "game/flow/application_data.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/world_loader_z.h"
#include "game/items/item_z.h"
#include "game/items/list_item_data_z.h"
#include "game/items/storage_manager_z.h"
#include "game/player/player_z.h"
#include "game/register_types.h"
#include "kit/game_extensions.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/memory_analytics_service.h"
#include "tests/support/temp_dir.h"

namespace items_test {

inline std::string Content() {
  if (const char* env = std::getenv("PARKOUR_CONTENT"); env && *env) return env;
  return ITEMS_CONTENT;
}

struct Launch {
  explicit Launch(const std::string& save) : store(engine::OpenSqliteStore(save)) {
    engine.SetStore(store.get());
    analytics = API::LogEvent::AnalyticsService::Install(
        std::make_unique<API::LogEvent::MemoryAnalyticsService>());
    engine.Get<engine::SceneRenderSettings>();
    RegisterAllTypes();
    engine.Get<engine::Content>().SetRoot(Content());
    engine::Log::Get().Clear();
  }
  ~Launch() { API::LogEvent::AnalyticsService::Uninstall(); }

  std::unique_ptr<engine::Store> store;
  API::LogEvent::MemoryAnalyticsService* analytics = nullptr;
  engine::Engine engine;
};

class ItemsCourseTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override { ASSERT_TRUE(Start()); }

  // Boots on the save (after `seed` wrote to it, as an earlier session would have) and loads
  // the items lanes; true once the player stands in them.
  bool Start(const std::string& save = {}, const std::function<void(engine::Store&)>& seed = {}) {
    launch.reset();
    launch = std::make_unique<Launch>(save.empty() ? dir.File("settings.sqlite") : save);
    if (seed) seed(*launch->store);
    engine::Engine& e = launch->engine;
    engine::Content& content = e.Get<engine::Content>();
    const auto* app = content.Load<ApplicationData>("Datas/Application");
    if (app->physics) e.Get<engine::Physics>().Apply(*app->physics);
    e.scenes().LoadScene(app->firstScene);
    KeltoExtension::GameExtensions::OnGameStart();
    if (!RunUntil([] {
          return WorldLoaderZ::Ins() && WorldLoaderZ::Ins()->IsInitialized && AppManagerZ::Ins() &&
                 AppManagerZ::Ins()->IsInitialized && player().IsActivated;
        }))
      return false;
    e.scenes().LoadScene("MechanismsCourse");
    Frames(2);
    return engine::GameObject::Find("Door Start") != nullptr;
  }
  void Relaunch() {
    launch.reset();
    ASSERT_TRUE(Start());
  }

  static PlayerZ& player() { return *GameplayManagerZ::Ins()->player.Get(); }
  static StorageManagerZ& storage() { return *player().Storage(); }
  static ItemDataZ& Item(std::string_view id) { return *DataManagerZ::Ins()->Items->GetData(id); }
  static std::string HeldID() {
    ItemZ* held = storage().Holding();
    return held && held->Data ? held->Data->ID : "";
  }
  static std::string StoredHeldID() {
    return engine::Prefs::GetString(ListItemDataZ::HOLDING_KEY, "");
  }
  static std::vector<std::string> BackPackIDs() {
    std::vector<std::string> out;
    BackPackZ* bag = storage().BackPack();
    for (size_t i = 0; bag && i < bag->Count(); ++i)
      out.push_back(bag->At(i) && bag->At(i)->Data ? bag->At(i)->Data->ID : "?");
    return out;
  }
  template <class T = engine::GameObject>
  static T* Find(std::string_view name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return go;
    else
      return go ? go->GetComponent<T>() : nullptr;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) launch->engine.Step(kFrame);
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  template <class Pred>
  bool RunUntil(Pred done, double maxSeconds = 60) {
    for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
      if (done()) return true;
      launch->engine.Step(kFrame);
    }
    return done();
  }
  // Feet at the lane's start marker, settled.
  void Place(std::string_view marker) {
    engine::GameObject* go = engine::GameObject::Find(marker);
    ASSERT_NE(go, nullptr) << marker;
    player().SetPosition(go->transform().position(), go->transform().rotation());
    Run(0.3);
  }
  // Walks up the lane with the stick held forward until `done`, then lets go.
  template <class Pred>
  bool WalkUntil(Pred done, double maxSeconds = 8) {
    launch->engine.input().SetVirtualStick({0, 1});
    const bool ok = RunUntil(done, maxSeconds);
    launch->engine.input().SetVirtualStick({0, 0});
    Frames(2);
    return ok;
  }

  parkour::testing::TempDir dir;
  std::unique_ptr<Launch> launch;
};

}  // namespace items_test
