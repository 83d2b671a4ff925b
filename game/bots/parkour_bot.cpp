#include "game/bots/parkour_bot.h"

namespace NPBot {

void ParkourBot::Awake() {
  if (!controller) controller = GetComponent<AgentController>();
}

void ParkourBot::Update() { Calculation(); }

void ParkourBot::StopOffMeshLink() {
  if (AgentController* c = controller.Get()) c->StopJump();
}

void ParkourBot::SetPriority(int priority) {
  if (AgentController* c = controller.Get()) c->SetPriority(priority);
}

void ParkourBot::OnRecycled() {
  IsSuiciding = false;
  IsConnected = false;
  StopOffMeshLink();
  if (AgentController* c = controller.Get()) c->Active(false);
}

}  // namespace NPBot
