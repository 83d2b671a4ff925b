/*
 * Swings the object between two local rotations with a two-leg sequence on real time. Play
 * rebuilds the sequence from scratch each time. Stop restores the z angle that Awake recorded, so
 * Awake has to run first.
 */
#include "gui/anim/clock_wise_animation.h"

#include "engine/content/reflector.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void ClockWiseAnimation::Awake() { rootAngle = transform().localEulerAngles().z; }

void ClockWiseAnimation::Play() {
  currentSeq.Kill();
  const engine::Vector3 from = reverse ? endAngle : startAngle;
  const engine::Vector3 to = reverse ? startAngle : endAngle;
  engine::Transform& t = transform();
  t.SetLocalEulerAngles(from);
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  currentSeq = tweens.CreateSequence();
  // The second leg ends at from, so the restart does not jump. By default z goes from -15 to 15 in
  // 0.5 s and back in 0.5 s.
  currentSeq.Append(tweens.LocalRotate(t, to, timeDo).SetEase(ease))
      .Append(tweens.LocalRotate(t, from, timeDo).SetEase(ease));
  currentSeq.SetLoops(-1, engine::LoopType::Restart)
      .SetTimeSource(engine::TimeSource::Real)
      .SetTarget(this);
}

void ClockWiseAnimation::Stop() {
  currentSeq.Kill();
  engine::Transform& t = transform();
  engine::Vector3 e = t.localEulerAngles();
  // Only z is replaced; x and y stay as just read.
  e.z = rootAngle;
  t.SetLocalEulerAngles(e);
}

void ClockWiseAnimation::Reflect(engine::Reflector<ClockWiseAnimation>& r) {
  r.Base<LoopingAnim>();
  r.Field("timeDo", &ClockWiseAnimation::timeDo)
      .Field("reverse", &ClockWiseAnimation::reverse)
      .Field("startAngle", &ClockWiseAnimation::startAngle)
      .Field("endAngle", &ClockWiseAnimation::endAngle)
      .Field("ease", &ClockWiseAnimation::ease);
}

}  // namespace KeltoExtension::GUI
