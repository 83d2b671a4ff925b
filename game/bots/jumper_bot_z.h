#pragma once
// The rival the player sees: the player's own character model and animations on a parkour
// bot, the probes its falls need, and climbs (a wall or a ladder) where a link carries a
// ClimbLink; other links are jumped.
#include <functional>
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/bots/parkour_bot.h"
#include "game/player/graphic/animation_types.h"

class CharacterAnimatorZ;
class CharacterGraphicZ;

namespace NPBot {

class ClimbLink;

class JumperBotZ : public ParkourBot {
 public:
  engine::Ref<CharacterGraphicZ> graphic;
  float climbJumpTime = 0.3f;
  float climbJumpForce = 0.5f;
  engine::Vector3 climbStartOffset{0, -1.6f, -0.4f};
  float timeClimb = 0.5f;
  float climbLadderStartTime = 0.2f;  // not read at run time
  float climbLadderSpeed = 2;
  float groundCastRadius = 0.3f;
  float frontCheckDistance = 0.3f;
  float groundCheckDistance = 0.2f;
  int groundLayer = -1;
  bool isDoingOffMeshLink = false;

  // Every climb tween of this bot carries it, so they die together.
  const std::string& ClimbTweenID() const { return climbTweenId_; }
  // What the animation shows for the bot's situation.
  AnimationState BotState() const;

  bool CheckGround(engine::RaycastHit& hit, float fallSpeed) override;
  bool CheckFront(engine::RaycastHit& hit) override;
  void OnConnected() override;
  void Calculation() override;
  void OnCompleteTarget() override;
  void StopOffMeshLink() override;

  // The first area, in order, whose entry lies above the bot; 0 when none does.
  int GetNearestAreaIndex() const;

  void DoOffMeshLink(const engine::Vector3& destination, engine::GameObject* link,
                     std::function<void()> finish);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::Reflector<JumperBotZ>& r);

 private:
  CharacterAnimatorZ* Animator() const;
  void WallClimb(const ClimbLink& link, const engine::Vector3& destination,
                 std::function<void()> finish);
  void LadderClimb(const ClimbLink& link, const engine::Vector3& destination,
                   std::function<void()> finish);
  void Climb(const engine::Vector3& climbPoint, const engine::Vector3& destination,
             std::function<void()> finish);
  void PullUp(engine::Vector3 climbPoint, engine::Vector3 destination, std::function<void()> finish);
  float AgentSpeed() const;

  std::string climbTweenId_;
};

}  // namespace NPBot
