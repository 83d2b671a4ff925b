/*
 * Settles the yoyo's two ends in Awake and passes them to Run in Play, with the leg and stay
 * times.
 */
#include "gui/anim/complex_yoyo_animation.h"

#include "engine/content/reflector.h"

namespace KeltoExtension::GUI {

void ComplexYoyoAnimation::Awake() {
  YoYoAnimation::Awake();
  // Saved ends count only with the flag set and exactly two points; otherwise they are worked out
  // from the root position.
  if (hasSavePath && savePath.size() == 2) return;
  const Path path = GetMovePath(rootPosition());
  savePath.assign(path.begin(), path.end());
  hasSavePath = true;
}

void ComplexYoyoAnimation::Play() {
  Stop();
  Run({savePath[0], savePath[1]}, TimeDo1(), TimeStay1(), TimeDo2(), TimeStay2());
}

void ComplexYoyoAnimation::Reflect(engine::Reflector<ComplexYoyoAnimation>& r) {
  r.Base<YoYoAnimation>();
  r.Field("savePath", &ComplexYoyoAnimation::savePath)
      .Field("hasSavePath", &ComplexYoyoAnimation::hasSavePath);
}

}  // namespace KeltoExtension::GUI
