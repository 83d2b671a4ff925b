#pragma once
// The game's spine as the executable runs it: a real engine stepped by hand at 1/60 s, an
// in-memory store, analytics kept in memory, the game's types registered and the first scene
// of the repository's content loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "game/flow/app_manager_z.h"
#include "game/flow/application_data.h"
#include "game/flow/check_point_manager_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/world_loader_z.h"
#include "game/player/player_z.h"
#include "game/register_types.h"
#include "gui/base_popup_gui.h"
#include "gui/gui_controller.h"
#include "kit/game_extensions.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/memory_analytics_service.h"

namespace flow_test {

inline std::string RepoContent() {
  if (const char* env = std::getenv("PARKOUR_CONTENT"); env && *env) return env;
  return FLOW_CONTENT;
}

// The game's singletons and the loaded world's rooms, once booted.
inline DataManagerZ& data() { return *DataManagerZ::Ins(); }
inline GameplayManagerZ& gameplay() { return *GameplayManagerZ::Ins(); }
inline PlayerZ& player() { return *GameplayManagerZ::Ins()->player.Get(); }
inline CheckPointManagerZ& rooms() { return *GameplayManagerZ::Ins()->RoomManager.Get(); }
inline CheckPointZ& checkpoint(size_t i) { return *rooms().rooms.at(i).Get(); }

// Frontier flags as a returning player's save holds them.
inline void StoreUnlocked(const std::vector<std::string>& keys) {
  for (const std::string& k : keys) engine::Prefs::SetInt(k, 1);
}
inline void StoreFrontierWorld2(int lastRoom) {
  StoreUnlocked({"world_unlocked_world_2"});
  for (int i = 2; i <= 8; ++i) engine::Prefs::SetInt("FEATURE_UNLOCKED_w1_room" + std::to_string(i), 1);
  for (int i = 1; i <= lastRoom; ++i)
    engine::Prefs::SetInt("FEATURE_UNLOCKED_w2_room" + std::to_string(i), 1);
}

// Puts the player inside the checkpoint's trigger: the physics trigger path.
inline void WalkInto(const engine::Transform& volume) {
  player().SetPosition(volume.position(), volume.rotation());
}
inline void WalkOut() { gameplay().GoToLastRoom(); }

inline bool Lit(CheckPointZ& cp) { return cp.animator.Get()->GetBool("Unlocked"); }

// An engine with the game's types and a content root, nothing loaded.
class ContentTest : public ::testing::Test {
 protected:
  explicit ContentTest(const std::string& root = RepoContent()) {
    engine.SetStore(store.get());
    analytics = API::LogEvent::AnalyticsService::Install(
        std::make_unique<API::LogEvent::MemoryAnalyticsService>());
    engine.Get<engine::SceneRenderSettings>();
    RegisterAllTypes();
    content.SetRoot(root);
    engine::Log::Get().Clear();
  }
  ~ContentTest() override {
    API::LogEvent::AnalyticsService::Uninstall();
  }

  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  API::LogEvent::MemoryAnalyticsService* analytics = nullptr;
  engine::Engine engine;
  engine::Content& content = engine.Get<engine::Content>();
};

class FlowTest : public ContentTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit FlowTest(const std::string& root = RepoContent()) : ContentTest(root) {}

  // Start as the executable does; true once the world and the start-up screen are done.
  bool Boot() {
    const auto* app = content.Load<ApplicationData>("Datas/Application");
    if (app->physics) engine.Get<engine::Physics>().Apply(*app->physics);
    engine.scenes().LoadScene(app->firstScene);
    KeltoExtension::GameExtensions::OnGameStart();
    return RunUntil([] {
      return WorldLoaderZ::Ins() && WorldLoaderZ::Ins()->IsInitialized && AppManagerZ::Ins() &&
             AppManagerZ::Ins()->IsInitialized;
    });
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // Real seconds in whole frames (game seconds too while the time scale is 1).
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  template <class Pred>
  bool RunUntil(Pred done, double maxSeconds = 60) {
    for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
      if (done()) return true;
      engine.Step(kFrame);
    }
    return done();
  }
  // After a load started from the game: until "loaded world" is logged `count` times in all.
  bool RunUntilLoaded(size_t count) {
    return RunUntil([count] { return engine::Log::Get().Count("loaded world") >= count; });
  }

  std::string activeScene() {
    engine::Scene* s = engine.scenes().activeScene();
    return s ? s->name() : "";
  }

  std::vector<std::string> ReachedRooms() const {
    std::vector<std::string> out;
    for (const auto& e : analytics->events)
      if (e["event"] == "reach_room") out.push_back(e["params"]["room_id"].get<std::string>());
    return out;
  }
  // Position in the debug log of the first line with `fragment` at or after `from`; -1 if none.
  static long LogIndex(std::string_view fragment, long from = 0) {
    const auto& lines = engine::Log::Get().lines();
    for (long i = from; i < static_cast<long>(lines.size()); ++i)
      if (lines[static_cast<size_t>(i)].text.find(fragment) != std::string::npos) return i;
    return -1;
  }
};

}  // namespace flow_test
