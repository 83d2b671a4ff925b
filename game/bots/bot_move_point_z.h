#pragma once
// Markers placed in rooms: a point a bot may run to (with the box around it the editor draws),
// and the root of an area's path.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace NPBot {

class BotMovePointZ : public engine::Component {
 public:
  engine::Vector3 Size{1, 1, 1};
  static void Reflect(engine::Reflector<BotMovePointZ>& r) {
    r.Field("Size", &BotMovePointZ::Size);
  }
};

class AreaPath : public engine::Component {
 public:
  static void Reflect(engine::Reflector<AreaPath>&) {}
};

}  // namespace NPBot
