/*
 * Runs a booster as a timed task: UseBooster logs the use and starts Run, which applies the
 * effect, announces it, waits out TimeUse and then undoes it. The ID is put in usingBoosterIDs at
 * the start and taken out at the end, and IsUsing reads that set.
 */
#include "game/flow/booster_manager_z.h"

#include "engine/content/reflector.h"
#include "game/flow/booster_z.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/world_loader_z.h"
#include "game/player/player_z.h"
#include "services/analytics/analytics_logger.h"

namespace {
// Null when there is no gameplay manager or its player doesn't resolve; Run then skips the effect.
PlayerZ* Player() {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  return gm ? gm->player.Get() : nullptr;
}
}  // namespace

void ShieldBoosterZ::Boost(PlayerZ& player) { player.ToggleShield(true); }
void ShieldBoosterZ::RemoveBoost(PlayerZ& player) { player.ToggleShield(false); }

void BoosterManagerZ::Reflect(engine::Reflector<BoosterManagerZ>&) {}

void BoosterManagerZ::Start() {
  // Blocking areas belong to the world that was left.
  Listen(WorldLoaderZ::OnLoadedNewWorld, [this] { ResetBlockCount(); });
}

void BoosterManagerZ::UseBooster(BoosterZ* booster, const std::string& placement) {
  if (!booster) return;
  DataManagerZ* data = DataManagerZ::Ins();
  // Without a logger or the world list the event is dropped, but the booster still runs.
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins(); logger && data && data->Worlds)
    logger->LogEvent("use_booster", {{"id", booster->ID},
                                     {"placement", placement},
                                     {"room", data->Worlds->GetLastUnlockedRoom()->ID},
                                     data->ViewParam()});
  StartTask(Run(booster));
}

bool BoosterManagerZ::IsUsing(const BoosterZ& booster) const {
  return usingBoosterIDs.contains(booster.ID);
}

engine::Task BoosterManagerZ::Run(BoosterZ* booster) {
  usingBoosterIDs.insert(booster->ID);
  if (PlayerZ* p = Player()) booster->Boost(*p);
  OnUpdateBoosterState(booster, true);
  // TimeUse is in whole seconds: a value of 30 puts 30 seconds between Boost and RemoveBoost.
  co_await engine::Wait(static_cast<float>(booster->TimeUse));
  OnUpdateBoosterState(booster, false);
  // Looks the player up again, since the one boosted may have gone during the wait.
  if (PlayerZ* p = Player()) booster->RemoveBoost(*p);
  usingBoosterIDs.erase(booster->ID);
}
