#pragma once
// Clips everything below it to the rect of its object. The clip is the rect's screen bounds,
// not the shape of the object's picture. The object's own graphic is drawn only when
// showMaskGraphic, but catches pointers either way.
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class Mask : public UiBehaviour {
 public:
  Mask() : UiBehaviour(kRoleClip) {}
  bool showMaskGraphic = true;
  static void Reflect(Reflector<Mask>& r);
};

}  // namespace engine::ui
