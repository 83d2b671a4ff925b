#pragma once
// The rooms the autopilot plays, in the worlds' order, each with the save a player at that room
// would have and where the room ends.
#include <string>
#include <vector>

#include "game/autopilot/autopilot.h"

namespace engine {
class Content;
}

namespace autopilot {

struct RoomRun {
  std::string world;                  // world ID
  std::string room;                   // room ID
  std::vector<std::string> unlocked;  // save keys set to 1: every world and room up to this one
  Autopilot::Goal goal;               // the next room, else the next world's gate, else the end
};

// From the content's world list ("Datas/_List/Worlds"); a content error throws as a load does.
std::vector<RoomRun> ListRooms(engine::Content& content);
// The runs whose room is `id`, or every run for "all"; empty when no room has that ID.
std::vector<RoomRun> SelectRooms(const std::vector<RoomRun>& rooms, const std::string& id);
// The save rows a replay needs, as comment lines for the top of a recorded script.
std::string FrontierComment(const RoomRun& run);

}  // namespace autopilot
