#pragma once
// Screens wider than the layout's aspect match height, narrower ones match width, so the
// layout never overflows the short side.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

class AutoMatchCanvas : public engine::Component {
 public:
  float defaultWidth = 720;
  float defaultHeight = 1280;

  void Awake() override;
  // 1 (match height) or 0 (match width) for a screen of `screen` pixels.
  float MatchFor(engine::Vector2 screen) const;

  static void Reflect(engine::Reflector<AutoMatchCanvas>& r);
};

}  // namespace KeltoExtension::GUI
