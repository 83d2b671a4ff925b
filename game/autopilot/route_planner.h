#pragma once
// A room's way for the autopilot: the navigation mesh split into the parts one can walk
// between, joined by the moves the player has (jumps and ledge climbs found from the mesh's
// border edges, the room's NavMeshLinks, AutopilotLink hints), searched cheapest first.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

class PlayerMoveConfigsZ;
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace autopilot {

class Hazards;

// What the player's moves reach, from its move configs.
struct Abilities {
  float runSpeed = 6;
  float jumpSpeed = 9.5f;  // upwards, at the take-off
  float gravity = 30;
  float ledgeReach = 2.2f;  // a ledge this high above the feet is grabbed while standing
  float grabReach = 0.6f;   // and this far ahead of the feet' middle
  float safeDrop = 8;       // the highest fall that does not kill
  int ladderLayers = 0;     // layer mask of what the player climbs as a ladder
  float jumpHeight() const { return jumpSpeed * jumpSpeed / (2 * gravity); }
  // Seconds in the air until the feet are `rise` above the take-off again, on the way down.
  float AirTime(float rise) const;
  // Whether a running jump goes `across` metres and `up` metres (down when negative), a ledge
  // at the end being climbed.
  bool Reaches(float across, float up) const;
  static Abilities From(const PlayerMoveConfigsZ& configs);
};

enum class MoveKind : uint8_t {
  Walk,    // along the mesh
  Jump,    // run and jump (a ledge in reach at the end is climbed by the player itself)
  Climb,   // walk into a ledge
  Wait,    // stand (on a moving deck) until the next step's start comes in reach
  Ladder,  // walk to the ladder, then push up
  Swim,    // across water, rising to the far side
};

struct Step {
  MoveKind kind = MoveKind::Walk;
  engine::Vector3 from{0}, to{0};
  bool waitForGround = false;           // take the step only once ground lies under `to`
  engine::Ref<engine::Transform> deck;  // and, onto a moving deck, once it stands at `to`
};

class RoutePlanner {
 public:
  explicit RoutePlanner(const Abilities& abilities) : abilities_(abilities) {}

  // Reads the engine's navigation mesh, its links and the scene's hints; no move it finds lands
  // near a hazard. False without a mesh.
  bool Build(engine::World& world, const Hazards& hazards);
  // The steps from `from` to `goal` (both near the mesh, or at a hint's end); false when no way
  // is known. Walk steps are followed along the mesh by whoever takes them.
  bool Plan(const engine::Vector3& from, const engine::Vector3& goal, std::vector<Step>& out) const;
  // The walkable part `p` stands in; -1 off the mesh.
  int PartOf(const engine::Vector3& p) const;
  // A point stands off the mesh on its own part when it is a hint's end; these are for tests.
  size_t partCount() const { return parts_.size(); }
  size_t moveCount() const { return edges_.size(); }

 private:
  struct Node {
    engine::Vector3 pos{0};
    int part = -1;
  };
  struct Edge {
    int from = 0, to = 0;
    MoveKind kind = MoveKind::Jump;
    float cost = 0;
    bool waitForGround = false;
    engine::Ref<engine::Transform> deck;
  };
  int AddNode(const engine::Vector3& p, int part);
  int PartOfSample(const engine::Vector3& p, bool create);
  bool SameWalk(const engine::Vector3& a, const engine::Vector3& b) const;
  void AddLadders(engine::World& world);
  void AddDecks(engine::World& world, const Hazards& hazards,
                const std::vector<engine::Vector3>& samples,
                const std::vector<engine::Vector3>& normals, const std::vector<int>& parts);
  void AddSwims(engine::World& world, const std::vector<engine::Vector3>& samples,
                const std::vector<int>& parts);

  Abilities abilities_;
  std::vector<engine::Vector3> parts_;  // one point of each part
  std::vector<bool> offMesh_;           // a hint's end, standing alone
  std::vector<Node> nodes_;
  std::vector<Edge> edges_;
};

}  // namespace autopilot
