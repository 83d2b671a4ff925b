#pragma once
// A zone that carries the player (a bird's back): the player rides as its child while inside,
// and a bird carrier, when set, takes off as they step on.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/enemies/bird_move.h"

class MovingZoneZ : public engine::Component {
 public:
  engine::Ref<BirdMove> birdMove;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  static void Reflect(engine::Reflector<MovingZoneZ>& r) {
    r.Field("birdMove", &MovingZoneZ::birdMove);
  }
};
