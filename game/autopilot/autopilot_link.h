#pragma once
// What a room must provide for the autopilot, and the one hint it may add.
//
// The autopilot plays a room on its navigation mesh (a NavMeshSurface over the static level)
// and finds the player's moves itself: a jump or a ledge climb wherever two parts of the mesh
// lie within the player's jump length and height of each other with nothing in between, and the
// room's NavMeshLinks (with ClimbLink or OffMeshLinkExtension, as the rivals use them). Its goal
// is the next room's CheckPointZ, or the world's WorldGateZ / EndGateZ in a world's last room.
//
// A room needs a hint only for a move the mesh cannot show: onto or off something that is not
// static (a moving platform, a toggler), or a jump longer than the mesh's edges suggest. Put an
// AutopilotLink there: it goes from `start` to `end` (in its object's space). With
// `waitForGround`, the autopilot waits at the start until ground lies under the end (the
// platform has arrived, the toggler is on). An end away from the mesh is a place to stand and
// wait (on a moving deck): a link starting near it is taken once the deck has carried the
// player within reach of that start.
#include <cstdint>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

enum class AutopilotMove : uint8_t { Jump = 0, Walk = 1 };

class AutopilotLink : public engine::Component {
 public:
  engine::Vector3 start{0, 0, -1};
  engine::Vector3 end{0, 0, 1};
  AutopilotMove move = AutopilotMove::Jump;
  bool waitForGround = false;

  engine::Vector3 worldStart() const { return transform().TransformPoint(start); }
  engine::Vector3 worldEnd() const { return transform().TransformPoint(end); }

  static void Reflect(engine::Reflector<AutopilotLink>& r) {
    r.Field("start", &AutopilotLink::start)
        .Field("end", &AutopilotLink::end)
        .Field("move", &AutopilotLink::move)
        .Field("waitForGround", &AutopilotLink::waitForGround);
  }
};
