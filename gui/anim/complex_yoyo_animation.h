#pragma once
// A yoyo whose two ends are fixed once, at creation, and which always stays at each end for its
// own time. It plays from its first frame and does not go back to its root first.
#include <vector>

#include "gui/anim/yoyo_animation.h"

namespace KeltoExtension::GUI {

class ComplexYoyoAnimation : public YoYoAnimation {
 public:
  std::vector<engine::Vector3> savePath;  // the two ends, first then second
  bool hasSavePath = false;

  // With reverse the legs swap their times along with their ends.
  float TimeDo1() const { return reverse ? timeDo2 : timeDo1; }
  float TimeDo2() const { return reverse ? timeDo1 : timeDo2; }
  float TimeStay1() const { return reverse ? timeStay2 : timeStay1; }
  float TimeStay2() const { return reverse ? timeStay1 : timeStay2; }

  bool MustStartInEnable() const override { return false; }
  void Awake() override;
  void Play() override;

  static void Reflect(engine::Reflector<ComplexYoyoAnimation>& r);
};

}  // namespace KeltoExtension::GUI
