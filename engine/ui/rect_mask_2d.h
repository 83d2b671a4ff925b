#pragma once
// Clips everything below it, drawing and pointer hits, to its rect (scroll views).
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class RectMask2D : public UiBehaviour {
 public:
  RectMask2D() : UiBehaviour(kRoleClip) {}
  static void Reflect(Reflector<RectMask2D>&) {}
};

}  // namespace engine::ui
