#pragma once
// A canvas takes pointer hits by default; a disabled raycaster on the canvas's object turns
// that off (a screen that only shows).
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class GraphicRaycaster : public UiBehaviour {
 public:
  GraphicRaycaster() : UiBehaviour(kRoleRaycaster) {}
  static void Reflect(Reflector<GraphicRaycaster>&) {}
};

}  // namespace engine::ui
