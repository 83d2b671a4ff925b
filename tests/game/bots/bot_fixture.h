#pragma once
// A bot on a small course: two floors with a gap and a link across it.
#include <string>
#include <vector>

#include "engine/tween/tween_system.h"
#include "game/bots/agent_controller.h"
#include "game/bots/off_mesh_link_extension.h"
#include "tests/engine/nav/nav_fixture.h"

namespace engine::test {

class BotTest : public NavTest {
 public:
  TweenSystem& tweens = engine.Get<TweenSystem>();

  NPBot::AgentController* Bot(Vector3 feet) {
    GameObject* go = GameObject::Create("Bot");
    go->transform().SetPosition(feet);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->autoTraverseOffMeshLink = false;
    auto* c = go->AddComponent<NPBot::AgentController>();
    c->baseJumpTime = 0.2f;
    c->minJumpTime = 0.5f;
    c->jumpForce = 1;
    c->jumpLookSpeed = 10;
    c->baseAcceleration = 2;
    c->baseAngularSpeed = 100;
    c->SetSpeed(3);
    return c;
  }

  // Floors at x < -1 and x > 1, a link between them.
  NavMeshLink* Gap(float bonus = 0) {
    Block("A", -10, -1, -3, 3);
    Block("B", 1, 10, -3, 3);
    Surface();
    NavMeshLink* link = Link({-1.2f, 0, 0}, {1.2f, 0, 0});
    link->gameObject().AddComponent<NPBot::OffMeshLinkExtension>()->BonusForce = bonus;
    return link;
  }
};

}  // namespace engine::test
