#pragma once
// A stretch where rivals speed up: any agent controller entering its trigger boosts.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "game/bots/agent_controller.h"

namespace NPBot {

class BotBoostSpeed : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (AgentController* c = other.GetComponent<AgentController>()) c->Boost();
  }
  static void Reflect(engine::Reflector<BotBoostSpeed>&) {}
};

}  // namespace NPBot
