/*
 * Decides what a bot does next: move, rest, run to a suicide point or lie dead. MoveState is the
 * hub that the others return to, and it reports reached targets to the bot. SuicideState leaves
 * the motion to the bot's own task, whose finish callback enters DieState; that waits timeRevive
 * and revives the bot.
 */
#include "game/bots/parkour_bot_states.h"

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/bots/parkour_bot.h"
#include "kit/random_extension.h"

namespace NPBot {

using KeltoExtension::RandomExtension::Bool;

void MoveState::HandleLogic() {
  ParkourBot* bot = Owner();
  if (!bot->IsConnected) return;
  AgentController* c = bot->controller.Get();
  // No suicide or rest may begin halfway across a link.
  if (c && !c->isDoingOffMeshLink()) {
    suicidePoint = bot->GetSuicidePoint();
    // The order matters: the delay is asked only when a point is at hand, and DieRatio is drawn
    // only once the delay has passed.
    if (suicidePoint && bot->checkDieDelay.Call() && Bool(bot->Configs.DieRatio)) {
      bot->suicidePoint = suicidePoint;
      stateMachine->ChangeState<SuicideState>();
      return;
    }
    if (bot->checkRestDelay.Call() && Bool(bot->Configs.RestRatio)) {
      stateMachine->ChangeState<RestState>();
      return;
    }
  }
  if (const engine::Transform* target = bot->moveTarget.Get()) {
    if (c) c->SetDestination(target->position());
    if (bot->IsReachTarget(*target)) bot->CompleteTarget();
  }
}

void RestState::Enter() {
  const ParkourBot* bot = Owner();
  timeEnter = engine::Time::time();
  timeRest = engine::Random::Shared().Range(bot->minTimeRest, bot->maxTimeRest);
}

void RestState::HandleLogic() {
  if (engine::Time::time() - timeEnter >= timeRest) stateMachine->ChangeState<MoveState>();
}

void SuicideState::HandleLogic() {
  if (isPrepared) return;  // the run is under way
  ParkourBot* bot = Owner();
  BotSuicidePoint* point = bot->suicidePoint.Get();
  if (!point) {
    stateMachine->ChangeState<MoveState>();
    return;
  }
  const engine::Vector3 target = point->transform().position();
  if (AgentController* c = bot->controller.Get()) c->SetDestination(target);
  // The controller walks the bot to within 2 units; from there the suicide task takes over.
  if (glm::length(target - bot->transform().position()) > 2) return;
  isPrepared = true;
  // The task finishes frames later, when the bot may be gone, so the callback holds a handle and
  // not the raw pointer.
  engine::Ref<ParkourBot> self = bot;
  auto finish = [self] {
    ParkourBot* b = self.Get();
    if (!b) return;
    b->Die();
    b->suicidePoint.Reset();
    b->stateMachine().ChangeState<DieState>();
  };
  if (point->suicideType == SuicideType::Crash)
    bot->CrashSuicide(finish, point->CrashDistance);
  else
    bot->FallSuicide(finish);
}

void DieState::Enter() { timeEnter = engine::Time::time(); }

void DieState::HandleLogic() {
  ParkourBot* bot = Owner();
  if (engine::Time::time() - timeEnter < bot->timeRevive) return;
  bot->Revive();
  // Also right when Revive has started a departure: MoveState does nothing once IsConnected is
  // false.
  stateMachine->ChangeState<MoveState>();
}

}  // namespace NPBot
