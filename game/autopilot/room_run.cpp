/*
 * Walks the world list once, growing one list of unlock keys as it goes, and turns each room into
 * a run that can be filtered by room ID or printed as a script header.
 */
#include "game/autopilot/room_run.h"

#include "engine/content/content.h"
#include "game/flow/data/list_world_data_z.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/data/world_data_z.h"

namespace autopilot {

std::vector<RoomRun> ListRooms(engine::Content& content) {
  std::vector<RoomRun> out;
  const auto* list = content.Load<ListWorldDataZ>("Datas/_List/Worlds");
  std::vector<std::string> unlocked;
  for (size_t w = 0; w < list->Datas.size(); ++w) {
    const WorldDataZ* world = list->Datas[w];
    if (!world) continue;
    // Pushed before the world's rooms, and never cleared between worlds, so later runs also carry
    // the keys of earlier worlds.
    unlocked.push_back(world->UNLOCK_KEY());
    for (size_t r = 0; r < world->Datas.size(); ++r) {
      const RoomDataZ* room = world->Datas[r];
      if (!room) continue;
      unlocked.push_back(room->UNLOCK_KEY());
      // Copies the keys gathered so far: in a first world with rooms A and B, A's run holds two
      // keys and B's three.
      RoomRun run{world->ID, room->ID, unlocked, {}};
      if (r + 1 < world->Datas.size() && world->Datas[r + 1])
        run.goal = Autopilot::Goal::NextRoom(world->Datas[r + 1]->ID);
      else if (w + 1 < list->Datas.size() && list->Datas[w + 1])
        run.goal = Autopilot::Goal::Gate(list->Datas[w + 1]->ID);
      else
        run.goal = Autopilot::Goal::Gate("");
      out.push_back(std::move(run));
    }
  }
  return out;
}

std::vector<RoomRun> SelectRooms(const std::vector<RoomRun>& rooms, const std::string& id) {
  if (id == "all") return rooms;
  std::vector<RoomRun> out;
  // No early exit: an ID used in two worlds yields both runs, in list order.
  for (const RoomRun& r : rooms)
    if (r.room == id) out.push_back(r);
  return out;
}

std::string FrontierComment(const RoomRun& run) {
  std::string out = "# autopilot: room " + run.room + " of " + run.world +
                    "; replay on a save with these rows (type int, value 1):\n";
  // Each key gets its own "#" and newline, so script text can follow directly.
  for (const std::string& key : run.unlocked) out += "#   " + key + "\n";
  return out;
}

}  // namespace autopilot
