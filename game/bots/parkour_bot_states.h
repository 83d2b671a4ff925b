/*
 * These are four states for ParkourBot, each keeping just the data its own logic needs between
 * calls. Enter is overridden where something has to be set up again each time the state is
 * entered.
 */
#pragma once
// The rival's states: running its route, resting, running to a suicide point, lying dead.
#include "engine/core/handle.h"
#include "game/bots/bot_suicide_point.h"
#include "kit/base_state.h"

namespace NPBot {

class ParkourBot;

class MoveState : public KeltoExtension::BaseState<ParkourBot> {
 public:
  engine::Ref<BotSuicidePoint> suicidePoint;
  void HandleLogic() override;
};

class RestState : public KeltoExtension::BaseState<ParkourBot> {
 public:
  float timeEnter = 0;
  float timeRest = 0;
  void Enter() override;
  void HandleLogic() override;
};

class SuicideState : public KeltoExtension::BaseState<ParkourBot> {
 public:
  bool isPrepared = false;
  // Cleared on each entry, so a reused state object does not start with the flag left from its
  // last run.
  void Enter() override { isPrepared = false; }
  void HandleLogic() override;
};

class DieState : public KeltoExtension::BaseState<ParkourBot> {
 public:
  float timeEnter = 0;
  void Enter() override;
  void HandleLogic() override;
};

}  // namespace NPBot
