/*
 * Works out the current, next and last checkpoint from the order of `rooms` and each room's
 * unlocked state. Start() hands this object to the gameplay manager, then listens for reached
 * rooms to light the checkpoints before them. Searches that find nothing fall back to the first
 * checkpoint, which is itself nullptr when the list is empty.
 */
#include "game/flow/check_point_manager_z.h"

#include "engine/content/reflector.h"
#include "game/bots/parkour_area.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/gameplay_manager_z.h"

void CheckPointManagerZ::Reflect(engine::Reflector<CheckPointManagerZ>& r) {
  r.Field("rooms", &CheckPointManagerZ::rooms).Field("areas", &CheckPointManagerZ::areas);
}

void CheckPointManagerZ::Start() {
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->InitMap(this);
  Listen(CheckPointZ::OnReachRoom, [this](RoomDataZ* room) { OnReachRoom(room); });
}

CheckPointZ* CheckPointManagerZ::GetCurrentRoom() const {
  // Walks from the end so the furthest unlocked room wins, even if a room before it is still
  // locked.
  for (size_t i = rooms.size(); i-- > 0;)
    if (CheckPointZ* cp = At(i); cp && cp->Data && cp->Data->IsUnlocked()) return cp;
  return At(0);
}

API::LogEvent::Parameter CheckPointManagerZ::CurrentRoomParameter() const {
  CheckPointZ* cp = GetCurrentRoom();
  return {"room_id", cp && cp->Data ? cp->Data->ID : std::string()};
}

CheckPointZ* CheckPointManagerZ::GetRoom(const RoomDataZ& room) const { return FindRoom(room.ID); }

CheckPointZ* CheckPointManagerZ::FindRoom(std::string_view id) const {
  for (auto& ref : rooms)
    if (CheckPointZ* cp = ref.Get(); cp && cp->IsMine(id)) return cp;
  return At(0);
}

CheckPointZ* CheckPointManagerZ::GetNextRoom() const {
  // Stops at i = 1 because each step also reads i - 1. With rooms 0 and 1 unlocked and 2 and 3
  // locked, i = 3 fails on its locked neighbour and i = 2 returns room 2.
  for (size_t i = rooms.size(); i-- > 1;) {
    CheckPointZ* cp = At(i);
    CheckPointZ* before = At(i - 1);
    if (cp && before && cp->Data && before->Data && !cp->Data->IsUnlocked() &&
        before->Data->IsUnlocked())
      return cp;
  }
  return At(0);
}

CheckPointZ* CheckPointManagerZ::GetLastRoom() const {
  return rooms.empty() ? nullptr : rooms.back().Get();
}

bool CheckPointManagerZ::IsLastRoom(const RoomDataZ& room) const {
  CheckPointZ* last = GetLastRoom();
  return last && last->IsMine(room);
}

std::vector<RoomDataZ*> CheckPointManagerZ::GetAllRoomData() const {
  std::vector<RoomDataZ*> out;
  out.reserve(rooms.size());
  for (auto& ref : rooms)
    if (CheckPointZ* cp = ref.Get()) out.push_back(cp->Data);
  return out;
}

void CheckPointManagerZ::OnReachRoom(RoomDataZ* room) {
  if (!room) return;
  for (auto& ref : rooms) {
    CheckPointZ* cp = ref.Get();
    if (!cp) continue;
    // The reached checkpoint has already lit itself before raising the event.
    if (cp->IsMine(*room)) break;
    cp->Toggle(true);
  }
}
