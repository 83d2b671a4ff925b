#pragma once
// A zone that carries the player (a bird's back): the player rides as its child while inside.
// The bird carrier it starts joins with the creatures.
#include "engine/content/reflector.h"
#include "engine/core/component.h"

class MovingZoneZ : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  static void Reflect(engine::Reflector<MovingZoneZ>&) {}
};
