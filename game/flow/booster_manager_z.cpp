/*
 * Decides when to offer the player a booster, vehicle or skin, and runs the boosters that are
 * taken. Game events feed a few counters (time moved, deaths in the room, fall offers made), and
 * Update and CheckShowShield read them to pick the moment. Every offer goes through ShowOffer and
 * OpenGift to one shared popup, with isShowingAds marking it as busy. An accepted booster becomes
 * a Run task that applies the effect, waits and removes it.
 */
#include "game/flow/booster_manager_z.h"

#include <algorithm>

#include "engine/content/reflector.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/flow/app_remote_datas_z.h"
#include "game/flow/booster_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/data/shop_data_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/flow_screens.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/world_loader_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/player_z.h"
#include "gui/base_pause_gui.h"
#include "gui/gui_controller.h"
#include "services/analytics/analytics_logger.h"

using KeltoExtension::GUI::BaseGUI;
using KeltoExtension::GUI::GUIController;

namespace {
PlayerZ* Player() {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  return gm ? gm->player.Get() : nullptr;
}

GiftOfferZ OfferOf(const BaseData& record, int price) {
  return {record.ID, record.Name, record.Description, price, record.Avatar};
}
}  // namespace

void ShieldBoosterZ::Boost(PlayerZ& player) { player.ToggleShield(true); }
void ShieldBoosterZ::RemoveBoost(PlayerZ& player) { player.ToggleShield(false); }
void SpeedBoosterZ::Boost(PlayerZ& player) { player.IsSpeedUp = true; }
void SpeedBoosterZ::RemoveBoost(PlayerZ& player) { player.IsSpeedUp = false; }
void DoubleJumpBoosterZ::Boost(PlayerZ& player) { player.DoubleJumpOn = true; }
void DoubleJumpBoosterZ::RemoveBoost(PlayerZ& player) { player.DoubleJumpOn = false; }
void HighJumpBoosterZ::Boost(PlayerZ& player) { player.HighJumpOn = true; }
void HighJumpBoosterZ::RemoveBoost(PlayerZ& player) { player.HighJumpOn = false; }

void VehicleBoosterZ::Boost(PlayerZ& player) {
  if (CharacterGraphicZ* g = player.graphic.Get(); g && Vehicle) g->SetVehicle(Vehicle);
}
void VehicleBoosterZ::RemoveBoost(PlayerZ& player) {
  // Does nothing if the vehicle is already gone by the time the boost ends.
  if (CharacterGraphicZ* g = player.graphic.Get(); g && g->HasVehicle()) g->RemoveVehicle();
}

void BoosterManagerZ::Reflect(engine::Reflector<BoosterManagerZ>& r) {
  r.Field("flyVehicles", &BoosterManagerZ::flyVehicles)
      .Field("shieldBooster", &BoosterManagerZ::shieldBooster)
      .Field("flyBooster", &BoosterManagerZ::flyBooster)
      .Field("speedBooster", &BoosterManagerZ::speedBooster)
      .Field("fallHelpCaller", &BoosterManagerZ::fallHelpCaller)
      .Field("fallVelocityHelp", &BoosterManagerZ::fallVelocityHelp)
      .Field("timeToShowSpeed", &BoosterManagerZ::timeToShowSpeed)
      .Field("numDieToShowShield", &BoosterManagerZ::numDieToShowShield);
}

void BoosterManagerZ::Start() {
  Listen(CheckPointZ::OnReachRoom, [this](RoomDataZ* room) { OnReachRoom(room); });
  // Adds a frame's time per move event, so standing still does not bring the speed offer closer.
  Listen(PlayerZ::OnMove, [this] { timePlayerMove += engine::Time::deltaTime(); });
  Listen(PlayerZ::OnHitTrapGround, [this] {
    // Hitting trap ground skips the speed and BlockCount tests of CheckFallHelp but shares its
    // delayer, so the two cannot both offer within one delay.
    if (!isShowingAds && fallHelpCaller.Call()) OfferFallHelp();
  });
  Listen(PlayerZ::OnDead, [this] { OnPlayerDead(); });
  // Blocking areas belong to the world that was left.
  Listen(WorldLoaderZ::OnLoadedNewWorld, [this] { ResetBlockCount(); });
  fallHelpCaller.SetDelayTime(BaseFlyDelay());
  StartTask(TakeLastRoomWhenLoaded());
}

// Covers the time before the first checkpoint event, so that the speed offer has a room to test.
engine::Task BoosterManagerZ::TakeLastRoomWhenLoaded() {
  co_await engine::WaitUntil([] {
    DataManagerZ* data = DataManagerZ::Ins();
    return data && data->IsLoaded;
  });
  if (DataManagerZ* data = DataManagerZ::Ins(); data->Worlds)
    currentRoom = data->Worlds->GetLastUnlockedRoom();
}

void BoosterManagerZ::Update() {
  // Desktop test shortcut; a phone has no keyboard.
  if (engine::Engine::Current().input().GetKeyDown(engine::Key::L))
    ShowGetBooster(speedBooster, nullptr);
  CheckSpeedOffer();
  CheckFallHelp();
}

void BoosterManagerZ::CheckSpeedOffer() {
  // Not while another offer is up: the one gift popup would lose that offer.
  if (isShowSpeed || isShowingAds || !currentRoom || !currentRoom->ShowSpeedBooster ||
      !speedBooster || IsBoosting(*speedBooster) || timeToShowSpeed.empty())
    return;
  const size_t last = timeToShowSpeed.size() - 1;
  // Deaths in the room choose the threshold, and the last entry serves all higher counts: with
  // {60, 40, 20}, no deaths gives 60, one gives 40, and five gives 20.
  const size_t index = std::min(static_cast<size_t>(std::max(numPlayerDieInRoom, 0)), last);
  if (timePlayerMove <= timeToShowSpeed[index]) return;
  // Stays set until the next room is reached, which limits the speed offer to one per room visit.
  isShowSpeed = true;
  ShowGetBooster(speedBooster, nullptr);
  timePlayerMove = 0;
}

void BoosterManagerZ::CheckFallHelp() {
  PlayerZ* p = Player();
  if (BlockCount > 0 || isShowingAds || !p || !p->IsAlive) return;
  if (!(p->Velocity().y < fallVelocityHelp)) return;
  // Asked only when the player is really falling fast, so ordinary frames do not touch the
  // delayer.
  if (!fallHelpCaller.Call()) return;
  OfferFallHelp();
}

float BoosterManagerZ::BaseFlyDelay() const {
  AppRemoteDatasZ* remote = AppRemoteDatasZ::Ins();
  return remote ? remote->TimeDelayShowFlyVehicle : 30;
}

void BoosterManagerZ::OfferFallHelp() {
  AppRemoteDatasZ* remote = AppRemoteDatasZ::Ins();
  const float increase = remote ? remote->TimeDelayShowFlyVehicleIncrease : 30;
  ++timeShowFly;
  // Each offer lengthens the wait for the next: with the fallback values of 30 and 30, the first
  // offer sets 60 and the second 90. Accepting a vehicle brings it back to 30 through
  // ResetFallHelpDelay.
  fallHelpCaller.SetDelayTime(BaseFlyDelay() + increase * static_cast<float>(timeShowFly));
  fallHelpCaller.ResetNextTime();
  if (flyVehicles.empty()) return;
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(flyVehicles.size()));
  ShowVehicle(flyVehicles[static_cast<size_t>(pick)]);
}

void BoosterManagerZ::ResetFallHelpDelay() {
  timeShowFly = 0;
  fallHelpCaller.SetDelayTime(BaseFlyDelay());
  fallHelpCaller.ResetNextTime();
}

void BoosterManagerZ::OnReachRoom(RoomDataZ* room) {
  currentRoom = room;
  timePlayerMove = 0;
  numPlayerDieInRoom = 0;
  isGetShield = false;
  isShowSpeed = false;
}

void BoosterManagerZ::OnPlayerDead() {
  ++numPlayerDieInRoom;
  // A death takes 10 seconds off the movement time, but never below zero: 25 becomes 15, and 4
  // becomes 0.
  timePlayerMove = std::max(timePlayerMove - 10, 0.0f);
  isGetShield = false;
}

void BoosterManagerZ::UseBooster(BoosterZ* booster, const std::string& placement) {
  if (!booster) return;
  DataManagerZ* data = DataManagerZ::Ins();
  // Only the log entry depends on the logger and the data; the booster runs either way.
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins(); logger && data && data->Worlds)
    logger->LogEvent("use_booster", {{"id", booster->ID},
                                     {"placement", placement},
                                     {"room", data->Worlds->GetLastUnlockedRoom()->ID},
                                     data->ViewParam()});
  StartTask(Run(booster));
}

bool BoosterManagerZ::IsBoosting(const BoosterZ& booster) const {
  return usingBoosterIDs.contains(booster.ID);
}

// The ID stays in the set from before the effect starts until after it is removed, so IsBoosting
// covers the whole of TimeUse. The player is looked up again after the wait because the earlier
// pointer may no longer hold.
engine::Task BoosterManagerZ::Run(BoosterZ* booster) {
  usingBoosterIDs.insert(booster->ID);
  if (PlayerZ* p = Player()) booster->Boost(*p);
  OnUpdateBoosterState(booster, true);
  co_await engine::Wait(static_cast<float>(booster->TimeUse));
  OnUpdateBoosterState(booster, false);
  if (PlayerZ* p = Player()) booster->RemoveBoost(*p);
  usingBoosterIDs.erase(booster->ID);
}

// Returns null when the popup is missing or already in use, and ShowOffer then treats the offer as
// finished. In that case onGet is dropped without being called.
BaseGUI* BoosterManagerZ::OpenGift(const GiftOfferZ& offer, std::function<void()> onGet) {
  BaseGUI* gui = GUIController::Ins()->GetGUI(FlowScreens::kGift);
  auto* gift = dynamic_cast<GiftScreenZ*>(gui);
  if (!gift) {
    engine::Log::Warning("[Booster] no gift popup for the offer " + offer.id);
    return nullptr;
  }
  // One popup serves every offer: one already up keeps its own action.
  if (auto* pausing = dynamic_cast<KeltoExtension::GUI::BasePauseGUI*>(gui);
      pausing && pausing->isPaused)
    return nullptr;
  gift->SetUp(offer.id, offer.name, offer.description, offer.price, offer.avatar, false,
              std::move(onGet));
  gui->Open();
  return gui;
}

// `accept` runs only if the player takes the gift, while `finish` runs in either case: at once if
// no popup could be opened, otherwise when it closes. Callers that must go on, such as a bomber's
// blast, rely on `finish`.
void BoosterManagerZ::ShowOffer(const GiftOfferZ& offer, std::function<void()> accept,
                                std::function<void()> finish) {
  BaseGUI* gui = isShowingAds ? nullptr : OpenGift(offer, std::move(accept));
  if (!gui) {
    if (finish) finish();
    return;
  }
  isShowingAds = true;
  engine::Ref<BoosterManagerZ> self = this;
  gui->OnClose([self, finish = std::move(finish)] {
    // Cleared before `finish` runs, so that `finish` may itself open another offer.
    if (self) self->isShowingAds = false;
    if (finish) finish();
  });
}

void BoosterManagerZ::ShowGetBooster(BoosterZ* booster, std::function<void()> finish) {
  if (!booster) {
    if (finish) finish();
    return;
  }
  engine::Ref<BoosterManagerZ> self = this;
  ShowOffer(
      OfferOf(*booster, booster->Price),
      [self, booster] {
        if (self) self->UseBooster(booster, "popup");
      },
      std::move(finish));
}

void BoosterManagerZ::ShowGetVehicle(VehicleDataZ* vehicle, std::function<void()> success) {
  if (!vehicle) return;
  engine::Ref<BoosterManagerZ> self = this;
  ShowOffer(
      OfferOf(*vehicle, vehicle->Price),
      [self, vehicle, success = std::move(success)] {
        if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->UseVehicle(vehicle, "popup");
        // Calls Run directly instead of UseBooster, so no separate "use_booster" event is logged
        // here for the fly booster.
        if (self && self->flyBooster) self->StartTask(self->Run(self->flyBooster));
        if (success) success();
      },
      nullptr);
}

void BoosterManagerZ::ShowGetSkin(ShopDataZ* skin) {
  if (!skin) return;
  ShowOffer(
      OfferOf(*skin, skin->Price), [skin] { skin->Own(""); }, nullptr);
}

void BoosterManagerZ::ShowVehicle(VehicleDataZ* vehicle) {
  engine::Ref<BoosterManagerZ> self = this;
  // Passed as the success action, so closing the popup without taking the vehicle keeps the longer
  // delay.
  ShowGetVehicle(vehicle, [self] {
    if (self) self->ResetFallHelpDelay();
  });
}

bool BoosterManagerZ::CanShowShield() const {
  if (isGetShield) return false;
  // The death count must match an entry exactly: with {2, 5}, the shield is offered at two and
  // five deaths but not at three.
  return std::find(numDieToShowShield.begin(), numDieToShowShield.end(), numPlayerDieInRoom) !=
         numDieToShowShield.end();
}

// `finish` gets false at once when no offer is due. Otherwise it gets true when the offer is over,
// whether or not the shield was taken, so true does not mean the player is protected.
void BoosterManagerZ::CheckShowShield(std::function<void(bool)> finish) {
  if (!CanShowShield() || !shieldBooster || isShowingAds) {
    if (finish) finish(false);
    return;
  }
  engine::Ref<BoosterManagerZ> self = this;
  ShowGetBooster(shieldBooster, [self, finish = std::move(finish)] {
    // Blocks a second shield offer at the same death count; the next death or a new room clears
    // it.
    if (self) self->isGetShield = true;
    if (finish) finish(true);
  });
}
