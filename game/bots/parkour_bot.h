#pragma once
// A rival that races the player through a range of rooms: it walks a room's point groups on the
// navigation mesh, crosses links, rests now and then, throws itself off at suicide points and
// revives at its room's start, and leaves at the end of its range or after too many deaths.
// The concrete bot supplies the probes, the look and other ways of crossing links.
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ui/text.h"
#include "game/bots/agent_controller.h"
#include "game/bots/area_point_group.h"
#include "game/bots/parkour_area.h"
#include "game/bots/parkour_configs.h"
#include "game/bots/profile_data.h"
#include "kit/caller.h"
#include "kit/recyclable_object.h"
#include "kit/state_machine.h"

namespace NPBot {

class BotNamePoint;

class ParkourBot : public KeltoExtension::RecyclableObject {
 public:
  engine::Ref<AgentController> controller;  // this object's when not authored
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<BotNamePoint> namePoint;  // a label on the screen above the bot, when authored
  engine::TemplateRef smokeEffect;
  KeltoExtension::RandomDelayCaller checkDieDelay{5, 10};
  KeltoExtension::RandomDelayCaller checkRestDelay{5, 10};
  float minTimeRest = 1;
  float maxTimeRest = 3;
  ParkourBotConfigs testConfig, goingBackConfig;
  std::vector<ParkourBotConfigs> HigherConfigs{ParkourBotConfigs{}};
  std::vector<ParkourBotConfigs> LowerConfigs{ParkourBotConfigs{}};
  int maxDie = 3;
  float timeRevive = 2;
  float reachTargetRange = 0.5f;
  float suicideDepth = -40;
  float minFrontDistance = 0.55f;
  bool suicideAirMove = true;
  float startSuicideVelocity = 4;
  float timeWaitDisconnect = 1;
  float gravity = 10;
  float minVelocityY = -20;
  bool isTesting = false;
  ParkourTestType testType = ParkourTestType::PathFinding;
  bool isGoingBack = false;

  ParkourBotConfigs Configs;
  bool IsConnected = false;
  AreaIndex CurrentAreaIndex;
  int dieCount = 0;
  bool IsSuiciding = false;
  bool IsFalling = false;
  engine::Ref<engine::Transform> moveTarget;
  bool isAlive = true;
  ProfileData Profile;
  engine::Ref<AreaPointGroup> CurrentPointGroup;
  engine::Ref<ParkourArea> CurrentArea, NextArea;
  engine::Ref<BotSuicidePoint> suicidePoint;
  std::function<void(ParkourBot*)> OnDisconnect;

  ParkourBot();
  ~ParkourBot() override;

  KeltoExtension::StateMachine<ParkourBot>& stateMachine() { return *stateMachine_; }

  void OnSpawn() override;
  void OnRecycled() override;
  // Ground below the bot, the reach extended by `fallSpeed`; a wall ahead.
  virtual bool CheckGround(engine::RaycastHit& hit, float fallSpeed) = 0;
  virtual bool CheckFront(engine::RaycastHit& hit) = 0;
  virtual void OnConnected() = 0;
  virtual void OnDrawGizmos() {}
  virtual void Calculation() {}
  virtual void OnCompleteTarget() {}
  virtual void OnDisconnected() {}
  virtual void Die();
  virtual void Revive();
  virtual void StopOffMeshLink();

  void Connect(const AreaIndex& index, bool test);
  void StartNewArea(bool init);
  void SetUpNextGroup();
  void CompleteTarget();
  void UpdateConfigs();
  void SetAlive();
  void FallSuicide(std::function<void()> finish);
  void CrashSuicide(std::function<void()> finish, float distance);
  BotSuicidePoint* GetSuicidePoint();
  bool IsReachTarget(const engine::Transform& point) const;
  void SetPriority(int priority);
  void Test(ParkourTestType type) {
    isTesting = true;
    testType = type;
  }
  engine::Vector3 MoveDirection() const;
  int Stage() const { return Profile.Stage(); }
  bool IsLeaving() const { return leaving_; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  static void Reflect(engine::Reflector<ParkourBot>& r);

 private:
  void StartDisconnect();
  void Smoke();
  void SetName(const std::string& name);
  void LeaveAreas();
  engine::Task DisconnectTask();
  engine::Task CrashTask(std::function<void()> finish, float distance);
  engine::Task FallTask(std::function<void()> finish);

  std::unique_ptr<KeltoExtension::StateMachine<ParkourBot>> stateMachine_;
  std::vector<BotSuicidePoint*> suicideBuffer_;
  engine::TaskHandle suicideTask_, disconnectTask_;
  bool leaving_ = false;
};

}  // namespace NPBot
