#pragma once
// Turns the object a full circle about each chosen local axis every timeDo seconds, for ever.
// Blades and fans wear it; togglers play and stop it.
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "gui/anim/looping_anim.h"

namespace KeltoExtension::GUI {

class SpinningAnim : public LoopingAnim {
 public:
  bool spinX = false, spinY = false, spinZ = false;
  bool reverseX = false, reverseY = false, reverseZ = false;
  bool alwayUpdate = true;  // real time: spins on while the game is paused
  float timeDo = 5;
  engine::Tween playingTween;

  void Awake() override;
  void Play() override;
  // Back to the rotation it had at creation.
  void Stop() override;

  static void Reflect(engine::Reflector<SpinningAnim>& r);

 private:
  void TakeRoot();
  engine::Quaternion rootRotation_{1, 0, 0, 0};
  bool rootTaken_ = false;
};

}  // namespace KeltoExtension::GUI
