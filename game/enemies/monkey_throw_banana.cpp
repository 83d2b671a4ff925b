#include "game/enemies/monkey_throw_banana.h"

#include "engine/core/game_object.h"
#include "game/enemies/banana_move.h"

void MonkeyThrowBanana::Reflect(engine::Reflector<MonkeyThrowBanana>& r) {
  r.Field("bananaHolding", &MonkeyThrowBanana::bananaHolding)
      .Field("bananaMove", &MonkeyThrowBanana::bananaMove)
      .Field("eventTrigger", &MonkeyThrowBanana::eventTrigger);
}

void MonkeyThrowBanana::Start() {
  KeltoExtension::AnimationEventTrigger* relay = eventTrigger.Get();
  if (!relay) return;
  startSub_ = relay->RegisterEvent("StartAction", [this] {
    if (engine::GameObject* held = bananaHolding.Get()) held->SetActive(true);
  });
  actionSub_ = relay->RegisterEvent("Action", [this] {
    if (engine::GameObject* held = bananaHolding.Get()) held->SetActive(false);
    if (BananaMove* banana = bananaMove.Get()) banana->Move();
  });
}
