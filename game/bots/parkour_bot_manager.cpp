/*
 * Keeps the race stocked with rivals. Initialize stores the player's profile and fills the pool;
 * after that, while IsOn is set, Update asks CanCreate and adds at most one bot a frame. CreateBot
 * lists the bot, gives it a range and connects it, and the bot's OnDisconnect callback leads back
 * to OnBotDisconnect, which frees its place. The createdBots list is the shared state behind the
 * limits, the priorities, the config updates and the ranking.
 */
#include "game/bots/parkour_bot_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/bots/parkour_area_manager.h"
#include "kit/pool_objects.h"

namespace NPBot {

void ParkourBotManager::Reflect(engine::Reflector<ParkourBotManager>& r) {
  r.Field("NameDatas", &ParkourBotManager::nameDatas)
      .Field("botTemplate", &ParkourBotManager::botTemplate)
      .Field("minBotNum", &ParkourBotManager::minBotNum)
      .Field("maxBotNum", &ParkourBotManager::maxBotNum)
      .Field("startConfigs", &ParkourBotManager::startConfigs)
      .Field("createDelayer", &ParkourBotManager::createDelayer)
      .Field("test", &ParkourBotManager::test)
      .Field("testType", &ParkourBotManager::testType)
      .Field("testFull", &ParkourBotManager::testFull)
      .Field("testIndex", &ParkourBotManager::testIndex);
}

void ParkourBotManager::Initialize(const ProfileData& player) {
  // A copy: later progress of the player has to be written to playerProfile to affect ranges,
  // configs and ranking.
  playerProfile = player;
  isInitialized = true;
  Prewarm();
}

void ParkourBotManager::Prewarm() {
  // Every rival the race can hold is built now and parked, so arrivals mid-race reuse them.
  KeltoExtension::PoolObjects* pool = KeltoExtension::PoolObjects::Ins();
  if (!pool || botTemplate.empty()) return;
  const int parked = static_cast<int>(pool->ParkedCount(pool->TemplatePoolName(botTemplate)));
  std::vector<ParkourBot*> made;
  // Counts parked and racing bots together: with maxBotNum 5, one parked and two racing, two more
  // are built.
  for (int i = parked + static_cast<int>(createdBots.size()); i < maxBotNum; ++i)
    if (ParkourBot* bot = pool->Spawn<ParkourBot>(botTemplate, &transform())) made.push_back(bot);
  // Recycled only after the loop, since a bot parked inside it could be handed out again by the
  // next Spawn and fewer would be built.
  for (ParkourBot* bot : made) bot->Recycle();
}

bool ParkourBotManager::CanCreate() const {
  if (!IsOn || !isInitialized || static_cast<int>(createdBots.size()) >= maxBotNum) return false;
  const ParkourAreaManager* areas = ParkourAreaManager::Ins();
  return areas && areas->TotalArea() > 0;
}

void ParkourBotManager::Update() {
  if (!CanCreate()) return;
  // Up to the minimum at once, one a frame; beyond it one per random delay.
  const bool atOnce = static_cast<int>(createdBots.size()) < minBotNum;
  if (!atOnce && !createDelayer.Call()) return;
  CreateBot();
  // The delay counts from the last arrival, so the first one past the minimum waits too.
  if (atOnce) createDelayer.ResetNextTime();
}

void ParkourBotManager::CreateBot() {
  KeltoExtension::PoolObjects* pool = KeltoExtension::PoolObjects::Ins();
  ParkourBot* bot = pool ? pool->Spawn<ParkourBot>(botTemplate, &transform()) : nullptr;
  if (!bot) {
    IsOn = false;  // no template to make rivals of: stop trying every frame
    return;
  }
  // The handle lets a bot that outlives the roster call back without effect.
  bot->OnDisconnect = [self = engine::Ref<ParkourBotManager>(this)](ParkourBot* b) {
    if (ParkourBotManager* roster = self.Get()) roster->OnBotDisconnect(b);
  };
  createdBots.emplace_back(bot);
  UpdateBotPriority();
  // Used below without a null test because Update calls CreateBot only after CanCreate has found
  // the area manager and at least one area.
  const ParkourAreaManager* areas = ParkourAreaManager::Ins();
  AreaIndex range;
  if (test) {
    range = testFull ? areas->TestFullIndex() : areas->ClampIndex(testIndex);
  } else if (BotStartConfig config; DrawConfig(config)) {
    range = areas->CalculateIndex(playerProfile.Stage(), config);
  } else {
    range = areas->TestFullIndex();
  }
  // Goes before Connect, which already picks the bot's configs while it sets up the first room.
  if (test) bot->Test(testType);
  bot->Connect(range, test);
  engine::Log::Info("[Rivals] " + bot->Profile.Name + " connected, stages " +
                    std::to_string(range.Start) + "-" + std::to_string(range.End));
  // The new bot is already counted, so with minBotNum 3 the first two arrivals are silent and the
  // third is announced.
  if (static_cast<int>(createdBots.size()) >= minBotNum)
    OnConnectNotify.Invoke(bot->Profile.Name, true);
}

bool ParkourBotManager::DrawConfig(BotStartConfig& out) {
  // Without repetition until every config has been drawn once.
  if (configsClone.empty()) configsClone = startConfigs;
  if (configsClone.empty()) return false;
  const size_t i = static_cast<size_t>(
      engine::Random::Shared().Range(0, static_cast<int>(configsClone.size())));
  out = configsClone[i];
  configsClone.erase(configsClone.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

void ParkourBotManager::OnBotDisconnect(ParkourBot* bot) {
  std::erase_if(createdBots,
                [bot](const engine::Ref<ParkourBot>& b) { return !b || b.Get() == bot; });
  OnConnectNotify.Invoke(bot->Profile.Name, false);
  engine::Log::Info("[Rivals] " + bot->Profile.Name + " disconnected at stage " +
                    std::to_string(bot->Stage()) + " after " + std::to_string(bot->dieCount) +
                    " deaths");
  // A freed place waits out a new delay, unless the count has dropped below minBotNum, in which
  // case Update fills it without waiting.
  createDelayer.ResetNextTime();
  UpdateBotPriority();
}

// Priority is the position in createdBots, so no two listed bots share one; it has to be redone
// whenever the list changes.
void ParkourBotManager::UpdateBotPriority() {
  for (size_t p = 0; p < createdBots.size(); ++p)
    if (ParkourBot* b = createdBots[p].Get()) b->SetPriority(static_cast<int>(p));
}

// Bots compare their stage with playerProfile's, so a change there reaches their Configs through
// this call or when they next enter a room.
void ParkourBotManager::UpdateConfigs() {
  for (auto& b : createdBots)
    if (ParkourBot* bot = b.Get()) bot->UpdateConfigs();
}

void ParkourBotManager::ClearBots() {
  // Parked at once: a world load is no departure, so no notices.
  std::vector<engine::Ref<ParkourBot>> bots;
  bots.swap(createdBots);
  for (auto& b : bots)
    if (ParkourBot* bot = b.Get()) bot->Recycle();
}

// The pointers lead into playerProfile and the bots themselves, so use them before the roster or a
// bot can go away.
void ParkourBotManager::GetProfiles(std::vector<const ProfileData*>& out) const {
  out.clear();
  out.push_back(&playerProfile);
  for (const auto& b : createdBots)
    if (const ParkourBot* bot = b.Get()) out.push_back(&bot->Profile);
  // A higher stage comes first, and on a tie the earlier LastTimeUpdate: stage 7 at time 9, then
  // stage 7 at time 12, then stage 5.
  const auto before = [](const ProfileData* a, const ProfileData* b) {
    if (a->Stage() != b->Stage()) return a->Stage() > b->Stage();
    return a->LastTimeUpdate < b->LastTimeUpdate;
  };
  // An insertion sort: stable like std::stable_sort, without its scratch buffer on the heap.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

}  // namespace NPBot
