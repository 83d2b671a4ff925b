#pragma once
// A monkey whose throwing clip shows the banana in its hand ("StartAction") and lets it fly
// ("Action") along the banana's path.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "kit/animation_event_trigger.h"

class BananaMove;
namespace engine {
class GameObject;
}

class MonkeyThrowBanana : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bananaHolding;
  engine::Ref<BananaMove> bananaMove;
  engine::Ref<KeltoExtension::AnimationEventTrigger> eventTrigger;

  void Start() override;

  static void Reflect(engine::Reflector<MonkeyThrowBanana>& r);

 private:
  engine::Subscription startSub_, actionSub_;
};
