#pragma once
// A boss the held item can attack. Only the name the player needs; health, phases and
// projectiles come with the boss work.
#include "engine/content/reflector.h"
#include "engine/core/component.h"

class BossZ : public engine::Component {
 public:
  int hits = 0;  // attacks received, until the real health arrives
  static void Reflect(engine::Reflector<BossZ>&) {}
};
