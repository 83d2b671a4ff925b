#pragma once
// Ice: the player slides while its capsule is inside.
#include "engine/content/reflector.h"
#include "engine/core/component.h"

class OnIceTrigger : public engine::Component {
 public:
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  static void Reflect(engine::Reflector<OnIceTrigger>&) {}
};
