#pragma once
// What a room must provide for the autopilot, and the one hint it may add.
//
// The autopilot plays a room on its navigation mesh (a NavMeshSurface over the static level)
// and finds the player's moves itself: a jump or a ledge climb wherever two parts of the mesh
// lie within the player's jump length and height of each other with nothing in between, a
// ladder from each collider on the ladder layer (mesh at its foot, in front of its face, and at
// its top), a swim across each UnderWaterTrigger volume, a ride on each MoveObjectZ deck and
// LiftZ car from stop to stop, and the room's NavMeshLinks (with ClimbLink or
// OffMeshLinkExtension, as the rivals use them) that the player's jump reaches. It walks round
// colliders tagged "Trap" or "DeadGround", turrets' and TrapCharacterZ triggers and guards (a
// patrolling one's beat, its GuardPoints), backs off from a bomber that has come out or a BombPlanZ it planted
// until it bursts, keeps away from chests with a ChestBombItemZ inside, serves what on its way
// wants items (an InteractableObjectZ's RequireItem, a CollectItemObstacleZ's items: fetched
// from an ItemCreatorZ along the room or the ChestZ it lies in, brought to the obstacle's
// trigger, then waited for while it clears the way), fights a BossZ in its way with the
// weapon's ItemCreatorZ and a shield's GetBoosterPointZ (its playerTriggerArea and
// startTrigger say where), and when it has no way on it presses the room's buttons
// (interactables that need no item) and looks again. Its goal is the next room's CheckPointZ,
// or the world's
// WorldGateZ / EndGateZ in a world's last room.
//
// A room needs a hint only for a move it cannot see that way: onto or off something that moves
// by other means, or a jump the mesh's edges hide. Put an AutopilotLink there: it goes from
// `start` to `end` (in its object's space). With `waitForGround`, the autopilot waits at the
// start until ground lies under the end (the platform has arrived, the toggler is on). An end
// away from the mesh is a place to stand and wait (on a moving deck): a link starting away from
// the mesh within 30 m of it is taken once the deck has carried the player within reach of
// that start.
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
