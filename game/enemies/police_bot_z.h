#pragma once
// A police guard: patrols its guard points and, once the player has been in its area for
// TimeToCatch seconds and can be reached on the mesh, chases and catches them.
#include <vector>

#include "engine/nav/nav_types.h"
#include "game/enemies/bot_cz.h"
#include "kit/base_state.h"

class PoliceBotZ : public BotCZ<PoliceBotZ> {
 public:
  float sampleDistance = 2;
  float TimeToCatch = 2;
  float TimeChangeGuardPoint = 2;
  float chaseSpeed = 5;
  float patrolSpeed = 5;
  bool lookGuardPont = true;
  std::vector<engine::Ref<engine::Transform>> GuardPoints;
  bool needLook = false;
  bool defaultReady = true;
  bool changeGuardPoint = false;
  engine::Ref<engine::Transform> guardPointAfterFirstChase;
  engine::Ref<engine::Transform> LookPoint;
  engine::Ref<engine::Transform> Head;
  float lookSpeed = 5;
  float lookDistance = 5;
  float lookPosY = 5;
  bool canMoveToPlayer = false;
  int guardIndex = -1;
  bool chased = false;
  engine::Ref<engine::Transform> defaultGuardPoint;
  bool isReady = false;

  const engine::Vector3& PlayerPosition() const { return playerPosition_; }
  bool NeedChasePlayer() const;
  engine::Transform* GetNextGuardPoint();

  void Init() override;
  void Calculating() override;
  void OnDestroy() override;
  virtual void Ready();

  static void Reflect(engine::Reflector<PoliceBotZ>& r);

 protected:
  // Back to the state of a fresh room: unchased, readiness as authored, at the first point.
  virtual void ResetOnReplay();

 private:
  void CalculatePlayer();
  void Look();

  engine::Vector3 playerPosition_{0};
  engine::NavPath path_;  // kept: its corners' capacity is reused every frame
  engine::Subscription replaySub_;
};

class GuardStateZ : public KeltoExtension::BaseState<PoliceBotZ> {
 public:
  engine::Ref<engine::Transform> guardPoint;
  bool isReachGuardPoint = false;
  float timeReach = 0;

  void Enter() override;
  void FrameUpdate() override;

 private:
  void NextPoint();
};

class ChaseStateZ : public KeltoExtension::BaseState<PoliceBotZ> {
 public:
  void Enter() override;
  void FrameUpdate() override;
};

class PoliceIdleStateZ : public KeltoExtension::BaseState<PoliceBotZ> {};
