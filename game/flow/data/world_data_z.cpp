/*
 * Answers which room a world has been played up to, using the rooms' own unlock flags, and resets
 * the records that belong to the world. The world's own flag is stored separately, so unlocking a
 * room does not unlock its world.
 */
#include "game/flow/data/world_data_z.h"

#include "kit/stored_settings_extension.h"

namespace sse = KeltoExtension::StoredSettingsExtension;

bool WorldDataZ::IsUnlocked() const { return sse::GetBool(UNLOCK_KEY(), DefaultUnlock); }
void WorldDataZ::SetIsUnlocked(bool value) const { sse::SetBool(UNLOCK_KEY(), value); }

int WorldDataZ::GetLastUnlockedRoomIndex() const {
  // The size is cast to int so that an empty list starts at -1 and skips the loop. With rooms 0
  // and 1 of four unlocked, the result is 1.
  for (int i = static_cast<int>(Datas.size()) - 1; i >= 0; --i)
    if (Datas[static_cast<size_t>(i)]->IsUnlocked()) return i;
  return 0;
}

// Needs at least one room, because the fallback index 0 is used to index the list.
RoomDataZ* WorldDataZ::GetLastUnlockedRoom() const {
  return Datas[static_cast<size_t>(GetLastUnlockedRoomIndex())];
}

RoomDataZ* WorldDataZ::GetStage(int index) const {
  if (index < 0 || index >= static_cast<int>(Datas.size())) return Datas.front();
  return Datas[static_cast<size_t>(index)];
}

void WorldDataZ::ResetData() const {
  for (RoomDataZ* room : Datas)
    if (room) room->ResetData();
  for (ItemDataZ* item : Items)
    if (item) item->ResetData();
  for (InteractDataZ* save : SaveDatas)
    if (save) save->ResetData();
  for (StateDataZ* creator : ItemCreators)
    if (creator) creator->ResetData();
  for (ObstacleDataZ* obstacle : Obstacles)
    if (obstacle) obstacle->ResetData();
}
