/*
 * Ties the bot roster and the area manager to the game's loading events. After the game data has
 * loaded, a task initializes the roster with the player's profile and subscribes to the world and
 * room events. A world load then switches the roster off and empties it, map setup supplies new
 * areas, and completion switches the roster on again. The skin picker is separate from this flow
 * and draws from a bag that refills itself.
 */
#include "game/bots/jumper_bot_manager_z.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/bots/parkour_area_manager.h"
#include "game/bots/parkour_bot_manager.h"
#include "game/flow/check_point_manager_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/world_loader_z.h"

namespace NPBot {

void JumperBotManagerZ::Start() { StartTask(StartWhenLoaded()); }

engine::Task JumperBotManagerZ::StartWhenLoaded() {
  // The profile's stage and the skins come from the loaded data, so nothing below runs until the
  // manager exists and reports it is loaded.
  co_await engine::WaitUntil([] {
    const DataManagerZ* data = DataManagerZ::Ins();
    return data && data->IsLoaded;
  });
  playerProfile = ProfileData("", 0, true);
  if (ParkourBotManager* roster = ParkourBotManager::Ins()) roster->Initialize(playerProfile);
  Listen(WorldLoaderZ::OnLoadWorldStart, [] {
    if (ParkourBotManager* roster = ParkourBotManager::Ins()) {
      roster->IsOn = false;
      roster->ClearBots();
    }
    if (ParkourAreaManager* areas = ParkourAreaManager::Ins()) areas->ClearAreas();
  });
  Listen(GameplayManagerZ::OnInitMap, [](CheckPointManagerZ* rooms) {
    if (ParkourAreaManager* areas = ParkourAreaManager::Ins(); areas && rooms)
      areas->SetArea(rooms->areas);
  });
  Listen(WorldLoaderZ::OnLoadWorldComplete, [](WorldDataZ*) {
    if (ParkourBotManager* roster = ParkourBotManager::Ins()) roster->IsOn = true;
    if (ParkourAreaManager* areas = ParkourAreaManager::Ins()) areas->FirstAreaIndex = 0;
  });
  Listen(CheckPointZ::OnReachRoom, [this](RoomDataZ*) {
    // The stage goes to the roster first, so its configs are updated with the room just reached
    // already counted.
    SetPlayerStage();
    if (ParkourBotManager* roster = ParkourBotManager::Ins()) roster->UpdateConfigs();
  });
  SetPlayerStage();
}

int JumperBotManagerZ::PlayerStage() {
  const DataManagerZ* data = DataManagerZ::Ins();
  return data && data->Worlds ? data->Worlds->GetLastUnlockedStageIndex() : 0;
}

void JumperBotManagerZ::SetPlayerStage() {
  playerProfile.SetStage(PlayerStage());
  if (ParkourBotManager* roster = ParkourBotManager::Ins()) roster->playerProfile = playerProfile;
}

SkinDataZ* JumperBotManagerZ::GetRandomSkinData() {
  const DataManagerZ* data = DataManagerZ::Ins();
  const ListShopDataZ* shop = data ? data->ShopSkins : nullptr;
  if (!shop || shop->Datas.empty()) return nullptr;
  const ShopDataZ* worn = shop->Using();
  // The bag is refilled only once empty. With skins A, B, C and D and the player wearing B, it
  // holds A, C and D, and the next three calls return those in random order.
  if (cloneSkinDatas.empty()) {
    for (ShopDataZ* s : shop->Datas)
      if (s && s != worn) cloneSkinDatas.push_back(s);
    if (cloneSkinDatas.empty()) cloneSkinDatas = shop->Datas;  // one skin only: share it
  }
  const size_t i = static_cast<size_t>(
      engine::Random::Shared().Range(0, static_cast<int>(cloneSkinDatas.size())));
  ShopDataZ* picked = cloneSkinDatas[i];
  cloneSkinDatas.erase(cloneSkinDatas.begin() + static_cast<std::ptrdiff_t>(i));
  // Null when the entry drawn is not a SkinDataZ; it has left the bag all the same, so callers
  // must accept null.
  return dynamic_cast<SkinDataZ*>(picked);
}

}  // namespace NPBot
