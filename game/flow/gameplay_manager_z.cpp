/*
 * Ties together the player, the rooms of the loaded world and the stored data. InitMap takes a
 * scene's checkpoint manager and puts the player at the current room; Go, NextRoom and Replay move
 * the player afterwards, and Go loads another world first when the room lies there. Reviving,
 * restarting, vehicles, full-screen adverts, play time and the theme are handled here too. The
 * player and room manager are fetched again at each use, and a step that needs a missing one is
 * skipped.
 */
#include "game/flow/gameplay_manager_z.h"

#include <fmt/format.h>

#include "engine/content/reflector.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_scene.h"
#include "engine/store/store.h"
#include "game/flow/app_manager_z.h"
#include "game/flow/app_remote_datas_z.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/booster_z.h"
#include "game/flow/check_point_manager_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/data/theme_config_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/flow_screens.h"
#include "game/flow/stored_settings_keys_z.h"
#include "game/flow/world_loader_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/player_z.h"
#include "gui/gui_controller.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_logger.h"

using API::LogEvent::AnalyticsLogger;
using API::LogEvent::Parameter;
using engine::Key;
using KeltoExtension::GUI::GUIController;

namespace {

void LogEvent(std::string_view name, std::vector<Parameter> params) {
  // Without a logger the event is dropped.
  if (auto* logger = AnalyticsLogger::Ins()) logger->LogEvent(name, std::move(params));
}

// Where the player was put: tools and tests read it from the debug log.
void LogPlacement(const CheckPointZ& cp, PlayerZ& p) {
  const engine::Vector3 at = p.transform().position();
  engine::Log::Info(fmt::format("Player at room {} ({:.2f}, {:.2f}, {:.2f})",
                                cp.Data ? cp.Data->ID : "?", at.x, at.y, at.z));
}

}  // namespace

void GameplayManagerZ::Reflect(engine::Reflector<GameplayManagerZ>& r) {
  r.Field("player", &GameplayManagerZ::player)
      .Field("configs", &GameplayManagerZ::configs)
      .Field("vehicles", &GameplayManagerZ::vehicles)
      .Field("shieldBooster", &GameplayManagerZ::shieldBooster)
      .Field("TurnOnImmortal", &GameplayManagerZ::TurnOnImmortal)
      .Field("waterEffect", &GameplayManagerZ::waterEffect);
}

void GameplayManagerZ::Start() {
  StartTask(ChangeCharacterWhenLoaded());
  StartTask(CountPlayTime());
}

engine::Task GameplayManagerZ::ChangeCharacterWhenLoaded() {
  // ShopSkins is null until the lists are loaded, so the stored skin can't be looked up earlier.
  co_await engine::WaitUntil([] {
    DataManagerZ* data = DataManagerZ::Ins();
    return data && data->IsLoaded;
  });
  if (PlayerZ* p = player.Get())
    p->ChangeCharacter(dynamic_cast<SkinDataZ*>(DataManagerZ::Ins()->ShopSkins->Using()));
}

engine::Task GameplayManagerZ::CountPlayTime() {
  while (true) {
    co_await engine::Wait(1);
    // The total is read back from the stored settings each time, so after RestartGame clears them
    // the count goes on from 0 without a reset here.
    SetPlayTime(PlayTime() + 1);
  }
}

void GameplayManagerZ::Update() {
  // Desktop test shortcuts; a phone has no keyboard.
  const engine::Input& in = engine::Engine::Current().input();
  DataManagerZ* data = DataManagerZ::Ins();
  if (in.GetKeyDown(Key::M)) GUIController::Ins()->Open(FlowScreens::kMap);
  if (data && in.GetKeyDown(Key::G)) data->GetCoin(10, 1);
  if (data && in.GetKeyDown(Key::R)) data->SetCoin(0);
  if (data && in.GetKeyDown(Key::C)) data->ToggleView();
  PlayerZ* p = player.Get();
  CharacterGraphicZ* graphic = p ? p->graphic.Get() : nullptr;
  // V and F are held as modifiers, which lets the same number keys serve vehicles and time scale.
  if (in.GetKey(Key::V) && graphic) {
    if (in.GetKeyDown(Key::Alpha1) && !vehicles.empty()) graphic->SetVehicle(vehicles.front());
    if (in.GetKeyDown(Key::Alpha2)) graphic->RemoveVehicle();
  }
  if (in.GetKey(Key::F)) {
    if (in.GetKeyDown(Key::Alpha1)) engine::Time::SetTimeScale(0.1f);
    if (in.GetKeyDown(Key::Alpha2)) engine::Time::SetTimeScale(1);
    if (in.GetKeyDown(Key::Alpha3)) engine::Time::SetTimeScale(5);
  }
  if (in.GetKeyDown(Key::O)) TurnOnImmortal = !TurnOnImmortal;
}

void GameplayManagerZ::InitMap(CheckPointManagerZ* roomManager) {
  // Must be set before GoToLastRoom, which reads it. The event comes last, so listeners find the
  // placement already done.
  RoomManager = roomManager;
  GoToLastRoom();
  OnInitMap(roomManager);
}

void GameplayManagerZ::GoToLastRoom() {
  CheckPointManagerZ* rooms = RoomManager.Get();
  PlayerZ* p = player.Get();
  if (!rooms || !p) return;
  if (CheckPointZ* cp = rooms->GetCurrentRoom(); cp && cp->StartPoint) {
    p->SetPosition(cp->StartPoint.Get(), true);
    LogPlacement(*cp, *p);
  }
}

// Searches only the rooms of the current manager, so the room's world has to be loaded already. It
// moves the player and unlocks nothing itself.
void GameplayManagerZ::PlaceAt(RoomDataZ* room) {
  CheckPointManagerZ* rooms = RoomManager.Get();
  PlayerZ* p = player.Get();
  if (!rooms || !p || !room) return;
  if (CheckPointZ* cp = rooms->GetRoom(*room); cp && cp->StartPoint) {
    p->SetPosition(cp->StartPoint.Get(), true);
    LogPlacement(*cp, *p);
  }
}

void GameplayManagerZ::Go(RoomDataZ* room) {
  DataManagerZ* data = DataManagerZ::Ins();
  WorldLoaderZ* loader = WorldLoaderZ::Ins();
  if (!room || !data || !data->Worlds || !loader) return;
  // An unknown room ID yields the first world.
  WorldDataZ* world = data->Worlds->FindWorld(room->ID);
  // The rooms of this world are already present, so moving the player is enough.
  if (loader->currentWorld && world->HasSameID(*loader->currentWorld)) {
    PlaceAt(room);
    return;
  }
  // The checkpoint manager of the new scene places the player at its last room; then the
  // chosen room.
  loader->LoadWorld(world, [this, room] { PlaceAt(room); });
}

void GameplayManagerZ::NextRoom() {
  DataManagerZ* data = DataManagerZ::Ins();
  if (!data || !data->Worlds) return;
  WorldDataZ* world = data->Worlds->GetLastUnlockedWorld();
  // With the last unlocked room at index 3 this goes to index 4. Past the end of the world,
  // GetStage gives its first room.
  Go(world->GetStage(world->GetLastUnlockedRoomIndex() + 1));
  if (PlayerZ* p = player.Get()) p->Revive();
  LogEvent("skip", {CurrentRoomParameter(), data->ViewParam()});
}

void GameplayManagerZ::Replay() {
  GoToLastRoom();
  if (PlayerZ* p = player.Get()) p->Revive();
  OnReplay();
}

void GameplayManagerZ::Revive() {
  // The shield is requested before the player revives; with none assigned, the revive goes ahead
  // without it.
  if (BoosterManagerZ* boosters = BoosterManagerZ::Ins(); boosters && shieldBooster)
    boosters->UseBooster(shieldBooster, "Revive");
  if (PlayerZ* p = player.Get()) p->Revive();
  if (DataManagerZ* data = DataManagerZ::Ins())
    LogEvent("revive", {CurrentRoomParameter(), data->ViewParam()});
}

void GameplayManagerZ::RestartGame() {
  DataManagerZ* data = DataManagerZ::Ins();
  std::vector<ShopDataZ*> owned;
  // Collected before the wipe, because ownership is itself a stored flag and would read as its
  // default afterwards.
  if (data && data->ShopSkins) owned = data->ShopSkins->OwnedSkins();
  engine::Prefs::DeleteAll();
  for (ShopDataZ* skin : owned) {
    skin->Unlock();
    // Own also wears the skin, so with several owned the last one in this list ends up in use. The
    // empty placement marks no shop or offer as the source.
    skin->Own("");
  }
  // Raised once the skins are restored, so listeners already see them as owned.
  OnRestart();
  if (AppManagerZ* app = AppManagerZ::Ins()) app->FirstPlay();
  GUIController::Ins()->Close(FlowScreens::kPlay);
  if (PlayerZ* p = player.Get()) p->UpdateData();
}

// The logged room is the last unlocked one, which need not be where the player stands. The event
// is logged even if there is no graphic to receive the vehicle.
void GameplayManagerZ::UseVehicle(VehicleDataZ* vehicle, const std::string& placement) {
  DataManagerZ* data = DataManagerZ::Ins();
  if (!vehicle || !data || !data->Worlds) return;
  LogEvent("use_vehicle", {{"id", vehicle->ID},
                           {"placement", placement},
                           {"room", data->Worlds->GetLastUnlockedRoom()->ID},
                           data->ViewParam()});
  PlayerZ* p = player.Get();
  if (CharacterGraphicZ* graphic = p ? p->graphic.Get() : nullptr) graphic->SetVehicle(vehicle);
}

void GameplayManagerZ::ShowInter(const std::string& location, std::function<void()> finish) {
  DataManagerZ* data = DataManagerZ::Ins();
  AppRemoteDatasZ* remote = AppRemoteDatasZ::Ins();
  const int levelShowInter = remote ? remote->LevelShowInter : 2;
  API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
  // With the fallback level of 2, counts of 0 and 1 run finish at once and a count of 2 goes to
  // the advert. The callback is moved into ShowFull, so this branch has to return before the call
  // below.
  if (data && ads && data->CheckPointCount() >= levelShowInter) {
    ads->ShowFull(location, std::move(finish));
    return;
  }
  if (finish) finish();
}

std::string GameplayManagerZ::CurrentRoomID() const {
  CheckPointManagerZ* rooms = RoomManager.Get();
  CheckPointZ* cp = rooms ? rooms->GetCurrentRoom() : nullptr;
  // Empty when there is no room manager, current room or room record.
  return cp && cp->Data ? cp->Data->ID : std::string();
}

Parameter GameplayManagerZ::CurrentRoomParameter() const {
  CheckPointManagerZ* rooms = RoomManager.Get();
  return rooms ? rooms->CurrentRoomParameter() : Parameter("room_id", "");
}

const ViewConfigs& GameplayManagerZ::GetViewConfig(bool isTPS) const {
  // Static, so the returned reference stays valid after the call.
  static const ViewConfigs defaults;
  if (!configs) return defaults;
  return isTPS ? configs->TPSConfigs : configs->FPSConfigs;
}

void GameplayManagerZ::ResetPlayerParent() {
  if (PlayerZ* p = player.Get()) p->transform().SetParent(&transform(), true);
}

int GameplayManagerZ::PlayTime() const {
  return engine::Prefs::GetInt(StoredSettingsKeysZ::PLAY_TIME, 0);
}

void GameplayManagerZ::SetPlayTime(int seconds) {
  // Stored before the event, so a listener that calls PlayTime gets the same number of seconds.
  engine::Prefs::SetInt(StoredSettingsKeysZ::PLAY_TIME, seconds);
  OnUpdatePlayTime(static_cast<float>(seconds));
}

void GameplayManagerZ::SetTheme(const ThemeConfigZ& theme) {
  // Held by reference, since changes to a copy would not reach the scene. Settings other than the
  // skybox and fog colour keep their values.
  engine::RenderSettings& look = engine::RenderScene::Of(*this).settings;
  look.skybox = theme.SkyboxMaterial;
  look.fogColor = theme.FogColor;
}
