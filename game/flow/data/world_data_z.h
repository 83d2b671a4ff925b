#pragma once
// A world: its rooms (Datas) in play order, and the records a world reset clears.
#include <string>
#include <vector>

#include "game/flow/data/interact_data_z.h"
#include "game/flow/data/list_base_data.h"
#include "game/flow/data/obstacle_data_z.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/data/state_data_z.h"
#include "game/items/item_data_z.h"

class WorldDataZ : public ListBaseData<RoomDataZ> {
 public:
  std::vector<ItemDataZ*> Items;
  std::vector<StateDataZ*> ItemCreators;
  std::vector<InteractDataZ*> SaveDatas;
  std::vector<ObstacleDataZ*> Obstacles;
  bool DefaultUnlock = false;

  std::string UNLOCK_KEY() const { return "world_unlocked_" + ID; }
  // No event: set by a world gate.
  bool IsUnlocked() const;
  void SetIsUnlocked(bool value) const;

  // Last unlocked room scanning backwards; the first room when none is.
  RoomDataZ* GetLastUnlockedRoom() const;
  int GetLastUnlockedRoomIndex() const;  // 0 when none is
  // The first room when out of range.
  RoomDataZ* GetStage(int index) const;
  // Rooms, items, save datas, item creators, obstacles; not the world's own flag.
  void ResetData() const;

  static void Reflect(engine::Reflector<WorldDataZ>& r) {
    r.Base<ListBaseData<RoomDataZ>>()
        .Field("Items", &WorldDataZ::Items)
        .Field("ItemCreators", &WorldDataZ::ItemCreators)
        .Field("SaveDatas", &WorldDataZ::SaveDatas)
        .Field("Obstacles", &WorldDataZ::Obstacles)
        .Field("DefaultUnlock", &WorldDataZ::DefaultUnlock);
  }
};
