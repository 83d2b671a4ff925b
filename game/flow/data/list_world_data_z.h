#pragma once
// All worlds; finds where a returning player resumes: the last unlocked world first, then its
// last unlocked room.
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/data/list_base_data.h"
#include "game/flow/data/world_data_z.h"

class ListWorldDataZ : public ListBaseData<WorldDataZ> {
 public:
  std::string SelectedWorldID() const;  // "" when none
  void SetSelectedWorldID(const std::string& id) const;
  bool IsSelectedWorld() const;

  RoomDataZ* FirstLand() const;
  WorldDataZ* GetLastUnlockedWorld() const;  // the first world when none is unlocked
  RoomDataZ* GetLastUnlockedRoom() const;
  int GetLastUnlockedStageIndex() const;
  WorldDataZ* FindWorld(std::string_view roomID) const;  // the first world when not found
  WorldDataZ* PlayingWorld() const;
  std::vector<RoomDataZ*> AllRooms() const;

  static void Reflect(engine::Reflector<ListWorldDataZ>& r) { r.Base<ListBaseData<WorldDataZ>>(); }
};
