#pragma once
// Shakes the local position around its root for ever, on game time: floors about to collapse,
// rattling traps.
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "gui/anim/looping_anim.h"

namespace KeltoExtension::GUI {

class ShakingAnim : public LoopingAnim {
 public:
  float timeDo = 0.5f;  // one shake, fading out, then again
  float strength = 0.1f;
  engine::Tween tween;

  void Awake() override;
  void Play() override;
  // Back to the root position.
  void Stop() override;

  static void Reflect(engine::Reflector<ShakingAnim>& r);

 private:
  engine::Vector3 rootPosition_{0, 0, 0};
};

}  // namespace KeltoExtension::GUI
