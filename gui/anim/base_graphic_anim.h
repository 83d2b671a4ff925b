#pragma once
// One show/hide animation of a screen; the screen's GUIAnim group plays them together.
#include <functional>

#include "engine/core/component.h"
#include "gui/graphic_state.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

class BaseGraphicAnim : public engine::Component {
 public:
  bool ControlByGUIAnim = true;  // the group collects it
  bool mustWait = true;          // the group waits for its end

  // Runs to `state` and calls `finish` at the end.
  virtual void PlayAnimation(GraphicState state, std::function<void()> finish) = 0;
  virtual void KillAnimation() = 0;
  // Jumps to `state` at once.
  virtual void SetState(GraphicState state) = 0;

  static void Reflect(engine::Reflector<BaseGraphicAnim>& r);
};

}  // namespace KeltoExtension::GUI
