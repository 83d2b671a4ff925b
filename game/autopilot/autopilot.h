#pragma once
// Plays a room through the controls a player has: before each frame it decides what the stick,
// the jump key and the screen taps do, feeds that to the engine's input as an input script
// would, and keeps the lines of that script. It reads the scene (the player's place, the mesh,
// the screens) but never moves the player itself.
//
//   Autopilot pilot(Autopilot::Goal::NextRoom("w1_room2"));
//   host.Run(engine, limits, nullptr, [&](Engine& e) {
//     pilot.BeforeFrame(e);
//     if (pilot.done()) e.Quit(0);
//   });
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/nav/nav_types.h"
#include "game/autopilot/boss_fight.h"
#include "game/autopilot/hazards.h"
#include "game/autopilot/route_planner.h"

class BomberBotZ;
class ItemDataZ;
class PlayerZ;
namespace engine {
class Engine;
class World;
}  // namespace engine

namespace autopilot {

enum class Outcome : uint8_t { Playing, Finished, Failed };

class Autopilot {
 public:
  // Where the room ends: a checkpoint, a gate, or (for course scenes) a point to stand on.
  struct Goal {
    std::string room;    // the next room's checkpoint, by room ID
    std::string world;   // else the gate to this world (an end gate when empty)
    bool point = false;  // else this point, reached within 1 m
    engine::Vector3 position{0};
    static Goal NextRoom(std::string id) {
      Goal g;
      g.room = std::move(id);
      return g;
    }
    static Goal Gate(std::string worldId) {
      Goal g;
      g.world = std::move(worldId);
      return g;
    }
    static Goal Point(const engine::Vector3& p) {
      Goal g;
      g.point = true;
      g.position = p;
      return g;
    }
  };

  // A stuck room fails after this many frames of play (three minutes at 60 frames a second).
  static constexpr uint64_t kFrameCap = 3 * 60 * 60;
  // A room that kills the player this often is not going to be finished.
  static constexpr int kMaxDeaths = 6;

  explicit Autopilot(Goal goal, uint64_t frameCap = kFrameCap);

  // Decides and feeds the input of the frame about to run (the engine's frame count + 1).
  void BeforeFrame(engine::Engine& engine);

  Outcome outcome() const { return outcome_; }
  bool done() const { return outcome_ != Outcome::Playing; }
  // The frame the goal was reached in (or the last frame played).
  uint64_t frames() const { return frames_; }
  int deaths() const { return deaths_; }
  // Why it failed, for the log.
  const std::string& reason() const { return reason_; }
  // What it played, as an input script: one event a line, by absolute frame.
  const std::string& script() const { return script_; }

 private:
  enum class Phase : uint8_t { Waiting, Moving, Dead };
  void Emit(const std::string& event);
  void SetStick(const engine::Vector2& stick);
  void Steer(const engine::Vector3& worldDirection, float magnitude = 1);
  void PressJump();
  void HoldUp(bool hold);
  void Tap(const engine::Vector2& screen);
  bool Prepare(engine::World& world, PlayerZ& player);
  bool LocateGoal(engine::World& world);
  void Drive(PlayerZ& player);
  void TapDeathScreens(engine::World& world);
  // Declines an offer that pauses the game (takes a boss fight's shield); true while one is up.
  bool DismissPopups(engine::World& world, const engine::Vector3& feet);
  void Replan(const engine::Vector3& feet);
  // What serving the first thing on the way that wants items (a door, a bowl, a hungry
  // monster) takes now, and where: fetch an item (or open the chest it lies in), bring what
  // is carried to an obstacle that eats it, or wait while a fed one clears the way.
  enum class Errand : uint8_t { None, Fetch, Feed, Wait };
  Errand FindErrand(PlayerZ& player, const engine::Vector3& feet, engine::Vector3& at);
  // The room's errands first, then what a boss in the way needs fetched.
  Errand NextErrand(PlayerZ& player, const engine::Vector3& feet, engine::Vector3& at);
  // The nearest place `item` can be had from: an item creator, or the closed chest it lies in.
  bool FindSource(const ItemDataZ& item, const engine::Vector3& feet, float& best,
                  engine::Vector3& at);
  // With no way on: a button not tried yet that can be walked to (it may open the way).
  bool FindButton(const engine::Vector3& feet, engine::Vector3& at);
  void Fail(std::string why);
  // Walks for `to` along the mesh, round the hazards on the way.
  void Head(const engine::Vector3& feet, const engine::Vector3& to);

  Goal goal_;
  uint64_t frameCap_;
  Outcome outcome_ = Outcome::Playing;
  Phase phase_ = Phase::Waiting;
  engine::Engine* engine_ = nullptr;
  uint64_t frame_ = 0, frames_ = 0, played_ = 0;
  int deaths_ = 0;
  std::string reason_, script_;

  RoutePlanner planner_{Abilities{}};
  Hazards hazards_;
  BossFight boss_;
  bool built_ = false;
  engine::Vector3 goalPoint_{0};
  Errand errand_ = Errand::None;  // the plan serves something on the way first
  engine::Vector3 errandAt_{0};
  uint64_t waitFrames_ = 0;  // frames waited for a fed obstacle to clear the way
  bool pressing_ = false;  // the plan goes to a button
  engine::Vector3 buttonAt_{0};
  uint64_t pressFrames_ = 0;
  std::vector<uint64_t> triedButtons_;  // by instance id
  uint64_t groundWait_ = 0;             // frames waited for ground to come back ahead
  std::vector<Step> steps_;
  engine::NavPath path_;  // kept between frames: its corners keep their room
  size_t step_ = 0;
  uint64_t stepFrames_ = 0;  // frames in the current step
  uint64_t airFrames_ = 0;   // frames off the ground in the current step
  uint64_t runFrames_ = 0;
  uint64_t landWait_ = 0;  // frames waited for the player to land before a plan
  engine::Vector3 lastAim_{
      0};  // where the last step went   // frames run past the take-off, for the edge
  bool jumped_ = false;
  float bestDistance_ = 0;  // to the step's end, for telling a stuck step
  uint64_t sinceProgress_ = 0;
  int replans_ = 0;
  uint64_t noWay_ = 0;  // frames without a plan

  engine::Vector2 stick_{0, 0};
  bool spaceDown_ = false;  // pressed this frame, let go the next
  bool upHeld_ = false;     // held while swimming up
  bool touching_ = false;
  engine::Vector2 touchAt_{0, 0};
  uint64_t screenFrames_ = 0;  // frames a death screen has been up
  uint64_t popupFrames_ = 0;   // frames an offer has been up
  bool takenOffer_ = false;    // its get button was tapped
  uint64_t readyFrames_ = 0;   // frames the player has been ready to move

  std::vector<engine::Ref<BomberBotZ>> bombers_;
  engine::Vector3 roomStart_{0};  // where the room's play starts: the way back from a bomber

  engine::Subscription reachSub_, gateSub_, endSub_, deadSub_;
};

}  // namespace autopilot
