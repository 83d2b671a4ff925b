#pragma once
// The end configurations of the show/hide animations.
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

struct GraphicAnimConfigs {
  engine::Ease ease = engine::Ease::Unset;
  float timeDo = 0.5f;
  static void Reflect(engine::Reflector<GraphicAnimConfigs>& r);
};

struct GraphicFadeConfig : GraphicAnimConfigs {
  float alpha = 1;
  static void Reflect(engine::Reflector<GraphicFadeConfig>& r);
};

struct MoveConfigs : GraphicAnimConfigs {
  engine::Vector2 anchorPosition{0, 0};
  static void Reflect(engine::Reflector<MoveConfigs>& r);
};

struct ScaleConfigs : GraphicAnimConfigs {
  engine::Vector3 scale{1, 1, 1};
  static void Reflect(engine::Reflector<ScaleConfigs>& r);
};

}  // namespace KeltoExtension::GUI
