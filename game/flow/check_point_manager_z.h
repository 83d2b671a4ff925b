#pragma once
// A world scene's checkpoints in room order: which room the player is in, and the hand-over to
// the gameplay manager when the scene starts.
#include <string_view>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/analytics/analytics_parameter.h"

class CheckPointZ;
class RoomDataZ;
namespace NPBot {
class ParkourArea;
}

class CheckPointManagerZ : public engine::Component {
 public:
  std::vector<engine::Ref<CheckPointZ>> rooms;
  // The rivals' route through each room, in room order.
  std::vector<engine::Ref<NPBot::ParkourArea>> areas;

  static void Reflect(engine::Reflector<CheckPointManagerZ>& r);

  void Start() override;

  // The last checkpoint whose room is unlocked; the first when none is.
  CheckPointZ* GetCurrentRoom() const;
  API::LogEvent::Parameter CurrentRoomParameter() const;
  // The first checkpoint when the room is not in this scene.
  CheckPointZ* GetRoom(const RoomDataZ& room) const;
  CheckPointZ* FindRoom(std::string_view id) const;
  // The first locked room after the frontier; the first checkpoint when there is none.
  CheckPointZ* GetNextRoom() const;
  CheckPointZ* GetLastRoom() const;
  bool IsLastRoom(const RoomDataZ& room) const;
  std::vector<RoomDataZ*> GetAllRoomData() const;
  // Lights every checkpoint before the reached one.
  void OnReachRoom(RoomDataZ* room);

 private:
  CheckPointZ* At(size_t i) const { return i < rooms.size() ? rooms[i].Get() : nullptr; }
};
