/*
 * Brings the game from launch to play. Start opens the loading screen and, beside it, starts a
 * task that loads the first world once the saved data is in; the screen waits on the world loader,
 * and its closing starts the music and play. FirstInit and FirstPlay are a pair around the home
 * scene: the first hides the player, the second shows the player again and loads the playing
 * world.
 */
#include "game/flow/app_manager_z.h"

#include "audio/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/flow_screens.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/world_loader_z.h"
#include "game/player/camera/virtual_camera_controller_z.h"
#include "game/player/player_z.h"
#include "gui/gui_controller.h"
#include "gui/loading_gui.h"
#include "gui/rate_gui.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_logger.h"

using KeltoExtension::GUI::GUIController;
using KeltoExtension::GUI::LoadingGUI;

namespace {
PlayerZ* Player() {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  return gm ? gm->player.Get() : nullptr;
}
}  // namespace

void AppManagerZ::Reflect(engine::Reflector<AppManagerZ>& r) {
  r.Field("bgSound", &AppManagerZ::bgSound);
}

void AppManagerZ::Start() {
  if (LoadingGUI* loading = GUIController::Ins()->Open<LoadingGUI>()) {
    // The loader may not exist yet when this is asked, which counts as still waiting.
    loading
        ->SetWait([] {
          WorldLoaderZ* loader = WorldLoaderZ::Ins();
          return loader && loader->IsInitialized;
        })
        ->OnClose([this] {
          if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->ChangeBgMusic(bgSound);
          StartPlay();
          // Set only after StartPlay, so it also tells that the play screens have been opened.
          IsInitialized = true;
        });
  }
  StartTask(LoadFirstWorld());
  Listen(KeltoExtension::GUI::RateGUI::OnRate, [](int star) {
    if (auto* logger = API::LogEvent::AnalyticsLogger::Ins())
      logger->LogEvent("rate_app", {"star", std::to_string(star)});
  });
}

// Which world to load is read from the saved data, so the load has to wait for IsLoaded.
engine::Task AppManagerZ::LoadFirstWorld() {
  co_await engine::WaitUntil([] {
    DataManagerZ* data = DataManagerZ::Ins();
    return data && data->IsLoaded;
  });
  if (WorldLoaderZ* loader = WorldLoaderZ::Ins())
    loader->LoadWorld(DataManagerZ::Ins()->Worlds->PlayingWorld());
}

void AppManagerZ::StartPlay() {
  playGUI = GUIController::Ins()->Open(FlowScreens::kPlay);
  GUIController::Ins()->Open(FlowScreens::kCurrency);
  if (PlayerZ* p = Player()) p->IsActivated = true;
}

void AppManagerZ::FirstPlay() {
  if (PlayerZ* p = Player()) p->gameObject().SetActive(true);
  DataManagerZ* data = DataManagerZ::Ins();
  if (data) data->SetIsGameStarted(true);
  if (auto* ads = API::Ads::AdManager::Ins()) ads->ShowBanner();
  WorldLoaderZ* loader = WorldLoaderZ::Ins();
  if (!loader || !data || !data->Worlds) return;
  // Play starts from the loader's callback, not right after the call, so the player is not
  // activated before the load reports back.
  loader->LoadWorld(data->Worlds->PlayingWorld(), [this] { StartPlay(); });
}

void AppManagerZ::FirstInit(bool isFirst) {
  if (PlayerZ* p = Player()) p->gameObject().SetActive(false);
  if (auto* rig = VirtualCameraControllerZ::Ins()) rig->SetFollowDistance(0);
  WorldLoaderZ* loader = WorldLoaderZ::Ins();
  if (!loader) return;
  // When isFirst is true the home scene loads without the start screen, and the banner is left as
  // it is.
  loader->LoadHomeScene([isFirst] {
    if (isFirst) return;
    GUIController::Ins()->Open(FlowScreens::kStart);
    if (auto* ads = API::Ads::AdManager::Ins()) ads->HideBanner();
  });
}
