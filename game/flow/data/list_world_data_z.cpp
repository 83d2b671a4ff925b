/*
 * Works out where play resumes from the stored unlock flags alone: the last unlocked world is
 * found first and then asked for its last unlocked room. The selected world ID is a separate
 * stored string that these lookups do not consult. Most fallbacks end at the first world, so the
 * list must hold at least one, and that world at least one room.
 */
#include "game/flow/data/list_world_data_z.h"

#include "engine/store/store.h"
#include "game/flow/stored_settings_keys_z.h"

std::string ListWorldDataZ::SelectedWorldID() const {
  return engine::Prefs::GetString(StoredSettingsKeysZ::SELECTED_WORLD_ID, "");
}

void ListWorldDataZ::SetSelectedWorldID(const std::string& id) const {
  engine::Prefs::SetString(StoredSettingsKeysZ::SELECTED_WORLD_ID, id);
}

bool ListWorldDataZ::IsSelectedWorld() const { return !SelectedWorldID().empty(); }

RoomDataZ* ListWorldDataZ::FirstLand() const { return Datas.front()->Datas.front(); }

WorldDataZ* ListWorldDataZ::GetLastUnlockedWorld() const {
  // Scans from the back, so gaps do not matter: with worlds 0 and 2 of four unlocked, world 2 is
  // returned.
  for (auto it = Datas.rbegin(); it != Datas.rend(); ++it)
    if (*it && (*it)->IsUnlocked()) return *it;
  return Datas.front();
}

RoomDataZ* ListWorldDataZ::GetLastUnlockedRoom() const {
  return GetLastUnlockedWorld()->GetLastUnlockedRoom();
}

int ListWorldDataZ::GetLastUnlockedStageIndex() const {
  return GetLastUnlockedWorld()->GetLastUnlockedRoomIndex();
}

WorldDataZ* ListWorldDataZ::FindWorld(std::string_view roomID) const {
  for (WorldDataZ* world : Datas)
    if (world && world->Has(roomID)) return world;
  return Datas.front();
}

WorldDataZ* ListWorldDataZ::PlayingWorld() const { return FindWorld(GetLastUnlockedRoom()->ID); }

std::vector<RoomDataZ*> ListWorldDataZ::AllRooms() const {
  std::vector<RoomDataZ*> rooms;
  for (WorldDataZ* world : Datas)
    if (world) rooms.insert(rooms.end(), world->Datas.begin(), world->Datas.end());
  return rooms;
}
