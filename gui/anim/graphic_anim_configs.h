/*
 * Gives each animation a small value type: shared timing in the base, and one end value in each
 * derived type.
 */
#pragma once
// The end configurations of the show/hide animations.
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

// The configuration being moved to sets the timing, so showing and hiding can differ in ease and
// length.
struct GraphicAnimConfigs {
  engine::Ease Ease = engine::Ease::Unset;
  float TimeDo = 0.5f;
  static void Reflect(engine::Reflector<GraphicAnimConfigs>& r);
};

struct GraphicFadeConfig : GraphicAnimConfigs {
  float Alpha = 1;
  static void Reflect(engine::Reflector<GraphicFadeConfig>& r);
};

struct MoveConfigs : GraphicAnimConfigs {
  engine::Vector2 AnchorPosition{0, 0};
  static void Reflect(engine::Reflector<MoveConfigs>& r);
};

struct ScaleConfigs : GraphicAnimConfigs {
  engine::Vector3 Scale{1, 1, 1};
  static void Reflect(engine::Reflector<ScaleConfigs>& r);
};

}  // namespace KeltoExtension::GUI
