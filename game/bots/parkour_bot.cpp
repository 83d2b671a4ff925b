/*
 * Carries a rival from its connection to its return to the pool. Connect resets the race state,
 * StartNewArea binds the bot to its room and SetUpNextGroup picks a target; from there the states
 * report arrivals through CompleteTarget, which moves on to the next group or the next stage.
 * CurrentArea, NextArea, CurrentPointGroup and moveTarget are shared by these steps and must
 * change together. A suicide takes the transform over from the controller until its finish
 * callback runs, and Revive hands control back. StartDisconnect ends the run, after a delay.
 */
#include "game/bots/parkour_bot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/bots/bot_name_label.h"
#include "game/bots/parkour_area_manager.h"
#include "game/bots/parkour_bot_manager.h"
#include "game/bots/parkour_bot_states.h"
#include "kit/pool_objects.h"
#include "kit/random_extension.h"

namespace NPBot {

using engine::Vector3;

void ParkourBot::Reflect(engine::Reflector<ParkourBot>& r) {
  r.Base<KeltoExtension::RecyclableObject>()
      .Field("controller", &ParkourBot::controller)
      .Field("nameText", &ParkourBot::nameText)
      .Field("namePoint", &ParkourBot::namePoint)
      .Field("smokeEffect", &ParkourBot::smokeEffect)
      .Field("checkDieDelay", &ParkourBot::checkDieDelay)
      .Field("checkRestDelay", &ParkourBot::checkRestDelay)
      .Field("minTimeRest", &ParkourBot::minTimeRest)
      .Field("maxTimeRest", &ParkourBot::maxTimeRest)
      .Field("testConfig", &ParkourBot::testConfig)
      .Field("goingBackConfig", &ParkourBot::goingBackConfig)
      .Field("HigherConfigs", &ParkourBot::HigherConfigs)
      .Field("LowerConfigs", &ParkourBot::LowerConfigs)
      .Field("maxDie", &ParkourBot::maxDie)
      .Field("timeRevive", &ParkourBot::timeRevive)
      .Field("reachTargetRange", &ParkourBot::reachTargetRange)
      .Field("suicideDepth", &ParkourBot::suicideDepth)
      .Field("minFrontDistance", &ParkourBot::minFrontDistance)
      .Field("suicideAirMove", &ParkourBot::suicideAirMove)
      .Field("startSuicideVelocity", &ParkourBot::startSuicideVelocity)
      .Field("timeWaitDisconnect", &ParkourBot::timeWaitDisconnect)
      .Field("gravity", &ParkourBot::gravity)
      .Field("minVelocityY", &ParkourBot::minVelocityY);
}

// Logic ticks every 16th frame.
ParkourBot::ParkourBot()
    : stateMachine_(std::make_unique<KeltoExtension::StateMachine<ParkourBot>>(this, 15)) {}

ParkourBot::~ParkourBot() = default;

void ParkourBot::Awake() {
  if (!controller) controller = GetComponent<AgentController>();
  // Made now, so a first rest or death in the race takes nothing from the heap.
  stateMachine_->GetState<MoveState>();
  stateMachine_->GetState<RestState>();
  stateMachine_->GetState<SuicideState>();
  stateMachine_->GetState<DieState>();
  // A starting value, since UpdateConfigs leaves Configs as it was when the list it picks is
  // empty.
  if (!HigherConfigs.empty()) Configs = HigherConfigs.front();
}

void ParkourBot::OnDestroy() { LeaveAreas(); }

void ParkourBot::Update() {
  stateMachine_->FrameUpdate();
  Calculation();
  // Desktop cheat: T held and 1 makes the bot throw itself off now.
  const engine::Input& input = engine::Engine::Current().input();
  if (IsConnected && isAlive && !IsSuiciding && input.GetKey(engine::Key::T) &&
      input.GetKeyDown(engine::Key::Alpha1))
    if (BotSuicidePoint* p = GetSuicidePoint()) {
      // Set before the state changes, because SuicideState falls back to MoveState when it finds
      // no point.
      suicidePoint = p;
      stateMachine_->ChangeState<SuicideState>();
    }
}

void ParkourBot::FixedUpdate() { stateMachine_->CurrentState()->PhysicsUpdate(); }

void ParkourBot::OnSpawn() {
  RecyclableObject::OnSpawn();
  // A pooled bot still carries the flag from its last departure, and StartDisconnect would ignore
  // it if the flag stayed set.
  leaving_ = false;
}

// Also reached without StartDisconnect, when the roster parks its bots directly, so everything a
// run can leave behind is undone here. The suicide task is stopped so that its finish callback
// cannot kill a bot that is already parked.
void ParkourBot::OnRecycled() {
  IsSuiciding = false;
  IsConnected = false;
  StopTask(suicideTask_);
  StopOffMeshLink();
  LeaveAreas();
  if (AgentController* c = controller.Get()) c->Active(false);
}

// The handles are kept, so this may run twice for the same rooms: a room that no longer lists the
// bot has nothing to remove. A room left with no bots switches its navigation off unless it is
// marked alwayActive.
void ParkourBot::LeaveAreas() {
  if (ParkourArea* a = CurrentArea.Get()) a->Disconnect(this);
  if (ParkourArea* a = NextArea.Get()) a->Disconnect(this);
}

void ParkourBot::StopOffMeshLink() {
  if (AgentController* c = controller.Get()) c->StopJump();
}

void ParkourBot::SetPriority(int priority) {
  if (AgentController* c = controller.Get()) c->SetPriority(priority);
}

void ParkourBot::Connect(const AreaIndex& index, bool test) {
  CurrentAreaIndex = index;
  isTesting = test;
  dieCount = 0;
  IsConnected = true;
  leaving_ = false;
  Profile.IsPlayer = false;
  // StartNewArea looks up the room by the profile's stage, so the stage must be set before it is
  // called.
  Profile.SetStage(index.Start);
  moveTarget.Reset();
  isAlive = true;
  checkRestDelay.ResetNextTime();
  checkDieDelay.ResetNextTime();
  const ParkourBotManager* roster = ParkourBotManager::Ins();
  const NameDatas* names = roster ? roster->nameDatas : nullptr;
  if (names && !names->Names.empty())
    SetName(names->Names[static_cast<size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(names->Names.size())))]);
  StartNewArea(true);
  if (leaving_) return;  // a range already run out: gone before it starts
  if (AgentController* c = controller.Get()) c->Active(true);
  stateMachine_->ChangeState<MoveState>();
  Smoke();
  OnConnected();
}

void ParkourBot::SetName(const std::string& name) {
  Profile.Name = name;
  if (engine::ui::Text* t = nameText.Get()) t->SetText(name);
  if (BotNamePoint* p = namePoint.Get()) p->SetName(name);
}

// With `init` the bot is placed at a random point of the room's first group; without it the bot
// has walked in and stays where it stands. In both cases the target ends up on the group after the
// first one.
void ParkourBot::StartNewArea(bool init) {
  ParkourAreaManager* areas = ParkourAreaManager::Ins();
  if (!areas || areas->TotalArea() == 0) {
    StartDisconnect();
    return;
  }
  // A run of skipped areas is crossed in one go, not by recursion.
  while (true) {
    // Must come before the handles are overwritten, or the old rooms would keep this bot in their
    // lists and their navigation would stay on.
    LeaveAreas();
    CurrentArea = areas->GetArea(Stage());
    NextArea = areas->GetArea(Stage() + 1);
    ParkourArea* area = CurrentArea.Get();
    CurrentPointGroup = area ? area->FirstPointGroup.Get() : nullptr;
    if (area) area->Connect(this);
    UpdateConfigs();
    // End is exclusive: a range of 5 to 8 runs stages 5, 6 and 7, and the bot leaves on arriving
    // at 8. Testing this before Skip also stops a run of skipped rooms at the end of the range.
    if (Stage() >= CurrentAreaIndex.End) {
      StartDisconnect();
      return;
    }
    if (!area || !area->Skip) break;
    Profile.SetStage(Stage() + 1);
    // The skipped room is not crossed on foot, so the bot has to be placed in the one after it,
    // even if it walked up to here.
    init = true;
  }
  if (init)
    if (const AreaPointGroup* g = CurrentPointGroup.Get())
      if (engine::Transform* p = g->GetRandomPoint())
        if (AgentController* c = controller.Get()) c->SetPosition(p->position());
  SetUpNextGroup();
}

// From here on CurrentPointGroup is the group being walked to, not the one the bot stands at. When
// the room has no further group, the target is the next room's first group, and connecting to that
// room switches on the navigation the bot needs to get there.
void ParkourBot::SetUpNextGroup() {
  const AreaPointGroup* current = CurrentPointGroup.Get();
  AreaPointGroup* next = nullptr;
  if (current && current->HasNext()) {
    next = current->GetRandomNextGroup();
  } else if (ParkourArea* area = NextArea.Get()) {
    next = area->FirstPointGroup.Get();
    area->Connect(this);
  }
  CurrentPointGroup = next;
  moveTarget = next ? next->GetRandomPoint() : nullptr;
  if (engine::Transform* t = moveTarget.Get())
    if (AgentController* c = controller.Get()) c->SetDestination(t->position());
}

void ParkourBot::CompleteTarget() {
  const ParkourArea* next = NextArea.Get();
  AreaPointGroup* group = CurrentPointGroup.Get();
  // Reaching the next room's first group is what raises the stage. Past the end of the list
  // GetArea clamps, so NextArea can be the current room itself; the last test keeps that from
  // counting as progress.
  if (next && group && group == next->FirstPointGroup.Get() && next != CurrentArea.Get()) {
    Profile.SetStage(Stage() + 1);
    StartNewArea(false);
  } else if (group && group->HasNext()) {
    SetUpNextGroup();
    if (KeltoExtension::RandomExtension::Bool(Configs.RestRatio))
      stateMachine_->ChangeState<RestState>();
  } else if (Stage() < CurrentAreaIndex.End) {
    SetUpNextGroup();
  } else {
    StartDisconnect();
  }
  OnCompleteTarget();
}

// Going back outranks testing, and otherwise the distance to the player's stage picks the entry.
// With the player at 5, a bot at 7 takes HigherConfigs[2] and one at the same stage
// HigherConfigs[0], while a bot at 4 takes LowerConfigs[0]. Distances beyond the list use its last
// entry.
void ParkourBot::UpdateConfigs() {
  if (isGoingBack) {
    Configs = goingBackConfig;
  } else if (isTesting) {
    Configs = testConfig;
  } else {
    const ParkourBotManager* roster = ParkourBotManager::Ins();
    const int d = Stage() - (roster ? roster->playerProfile.Stage() : 0);
    const std::vector<ParkourBotConfigs>& list = d >= 0 ? HigherConfigs : LowerConfigs;
    if (!list.empty()) {
      const int i = std::clamp(d >= 0 ? d : -d - 1, 0, static_cast<int>(list.size()) - 1);
      Configs = list[static_cast<size_t>(i)];
    }
  }
  if (AgentController* c = controller.Get()) c->SetSpeed(Configs.MoveSpeed);
}

void ParkourBot::SetAlive() {
  isAlive = true;
  if (AgentController* c = controller.Get()) c->Active(true);
}

void ParkourBot::Die() {
  isAlive = false;
  ++dieCount;
  engine::Log::Info("[Rivals] " + Profile.Name + " fell at stage " + std::to_string(Stage()));
  if (AgentController* c = controller.Get()) c->StopMove();
}

// The controller, switched off for the suicide, is made active before StartNewArea gives it a
// position and a destination. Smoke runs twice because the bot moves in between: once where it
// fell and once where it reappears.
void ParkourBot::Revive() {
  SetAlive();
  Smoke();
  StartNewArea(true);
  checkRestDelay.ResetNextTime();
  checkDieDelay.ResetNextTime();
  Smoke();
  engine::Log::Info("[Rivals] " + Profile.Name + " revived at stage " + std::to_string(Stage()));
  // Checked only after the revival, so with maxDie 3 the third fall still brings the bot back to
  // its room before it leaves.
  if (dieCount >= maxDie) StartDisconnect();
}

void ParkourBot::StartDisconnect() {
  // Several paths can end a run, and a second call must not start a second countdown.
  if (leaving_) return;
  leaving_ = true;
  disconnectTask_ = StartTask(DisconnectTask());
}

engine::Task ParkourBot::DisconnectTask() {
  // Cleared ahead of the wait, so MoveState stops steering the bot while the delay runs.
  IsConnected = false;
  co_await engine::Wait(timeWaitDisconnect);
  // Recycle may end the object's life; the handle shows whether it did before any member is
  // touched again.
  engine::Ref<ParkourBot> self = this;
  Recycle();
  if (!self) co_return;
  if (OnDisconnect) OnDisconnect(this);
  Smoke();
  OnDisconnected();
}

void ParkourBot::Smoke() {
  if (!smokeEffect) return;
  if (KeltoExtension::PoolObjects* pool = KeltoExtension::PoolObjects::Ins())
    pool->Spawn<KeltoExtension::RecyclableObject>(smokeEffect,
                                                  transform().position() + Vector3(0, 1.4f, 0));
}

// Picks at random among the points the current group accepts for the bot's position and heading,
// or null when there are none. The buffer is a member so that repeated calls can reuse its
// storage.
BotSuicidePoint* ParkourBot::GetSuicidePoint() {
  const AreaPointGroup* g = CurrentPointGroup.Get();
  if (!g) return nullptr;
  g->GetValidSuicidePoints(transform().position(), MoveDirection(), minFrontDistance,
                           suicideBuffer_);
  if (suicideBuffer_.empty()) return nullptr;
  return suicideBuffer_[static_cast<size_t>(
      engine::Random::Shared().Range(0, static_cast<int>(suicideBuffer_.size())))];
}

bool ParkourBot::IsReachTarget(const engine::Transform& point) const {
  return glm::length(point.position() - transform().position()) < reachTargetRange;
}

Vector3 ParkourBot::MoveDirection() const {
  const engine::Transform* t = moveTarget.Get();
  if (!t) return transform().forward();
  const Vector3 d = t->position() - transform().position();
  const float length = glm::length(d);
  // Standing exactly on the target gives a zero vector instead of a division by zero.
  return length > 0 ? d / length : Vector3(0, 0, 0);
}

void ParkourBot::CrashSuicide(std::function<void()> finish, float distance) {
  // One suicide at a time: an earlier task left running would move the same transform and call its
  // own finish.
  StopTask(suicideTask_);
  suicideTask_ = StartTask(CrashTask(std::move(finish), distance));
}

void ParkourBot::FallSuicide(std::function<void()> finish) {
  StopTask(suicideTask_);
  suicideTask_ = StartTask(FallTask(std::move(finish)));
}

namespace {

// Drops the vertical part so a tilted bot still moves level; one facing straight up or down has no
// level part and gets +Z.
Vector3 FlatForward(const engine::Transform& t) {
  Vector3 f = t.forward();
  f.y = 0;
  const float length = glm::length(f);
  return length > 0 ? f / length : Vector3(0, 0, 1);
}

}  // namespace

engine::Task ParkourBot::CrashTask(std::function<void()> finish, float distance) {
  StopOffMeshLink();
  AgentController* c = controller.Get();
  const float speed = c ? c->MaxSpeed() : 0;
  if (c) c->Active(false);
  IsSuiciding = true;
  const Vector3 start = transform().position();
  // At speed 4 a distance of 2 takes about half a second. Without the speed test a bot that cannot
  // move would loop forever; with it, finish is called straight away.
  while (glm::length(transform().position() - start) < distance && speed > 0) {
    transform().SetPosition(transform().position() +
                            FlatForward(transform()) * (speed * engine::Time::deltaTime()));
    co_await engine::NextFrame();
  }
  IsSuiciding = false;
  if (finish) finish();
}

engine::Task ParkourBot::FallTask(std::function<void()> finish) {
  StopOffMeshLink();
  AgentController* c = controller.Get();
  const float speed = c ? c->MaxSpeed() : 0;
  if (c) c->Active(false);
  float vy = startSuicideVelocity;
  const float bottom = suicideDepth;
  IsSuiciding = true;
  const float startTime = engine::Time::time();
  bool leftGround = false, mustStop = false;
  while (transform().position().y > bottom) {
    co_await engine::NextFrame();
    const float dt = engine::Time::deltaTime();
    // A bot caught on something would never reach the bottom, so after 10 seconds it is put at
    // suicideDepth and the fall counts as done.
    if (engine::Time::time() - startTime > 10) {
      Vector3 p = transform().position();
      p.y = suicideDepth;
      transform().SetPosition(p);
      break;
    }
    vy = std::max(minVelocityY, vy - dt * gravity);
    bool grounded = false;
    // While it still rises faster than 1 the ground is not probed, so the ledge it jumps from is
    // not taken for a landing.
    if (vy < 1) {
      engine::RaycastHit hit;
      if (CheckGround(hit, vy * dt)) {
        if (hit.collider && hit.collider->CompareTag("DeadGround")) break;
        // A landing counts only once a probe has found no ground and half a second has passed;
        // walking off along the ledge does not end the fall.
        if (leftGround && engine::Time::time() - startTime > 0.5f) mustStop = true;
        const float above = transform().position().y - hit.point.y;
        if (above < 0.2f && mustStop) break;
        // Close to the ground the descent is held to 1 unit per second, so a large step does not
        // carry the bot through the floor.
        if (above < 0.2f) vy = std::max(vy, -1.0f);
        grounded = true;
      } else {
        leftGround = true;
      }
    }
    IsFalling = !grounded;
    Vector3 horizontal = FlatForward(transform()) * speed;
    engine::RaycastHit wall;
    // A wall ahead stops only the level movement, and so does being airborne when suicideAirMove
    // is off; the fall itself goes on.
    if (CheckFront(wall) || (!grounded && !suicideAirMove)) horizontal = Vector3(0, 0, 0);
    transform().SetPosition(transform().position() + Vector3(horizontal.x, vy, horizontal.z) * dt);
  }
  IsSuiciding = false;
  IsFalling = false;
  if (finish) finish();
}

}  // namespace NPBot
