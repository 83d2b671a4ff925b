/*
 * Turns the object with one endless relative tween and can return it to its first rotation. Awake,
 * Play and Stop all reach TakeRoot, Play by way of Stop, so the root is saved before the first
 * turn.
 */
#include "gui/anim/spinning_anim.h"

#include "engine/content/reflector.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void SpinningAnim::Awake() { TakeRoot(); }

// A toggler may stop it before its object was ever shown.
void SpinningAnim::TakeRoot() {
  // Saving again later could make a half-turned rotation the root.
  if (rootTaken_) return;
  rootTaken_ = true;
  rootRotation_ = transform().localRotation();
}

void SpinningAnim::Play() {
  Stop();
  // With only spinZ and reverseZ set this gives (0, 0, -360), which over the default 5 s is 72
  // degrees a second.
  auto turn = [](bool spin, bool reverse) { return spin ? (reverse ? -360.f : 360.f) : 0.f; };
  const engine::Vector3 by(turn(spinX, reverseX), turn(spinY, reverseY), turn(spinZ, reverseZ));
  playingTween =
      engine::TweenSystem::Current()
          .LocalRotate(transform(), by, timeDo, engine::RotateMode::AddLocal)
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1, engine::LoopType::Restart)
          .SetTimeSource(alwayUpdate ? engine::TimeSource::Real : engine::TimeSource::Game)
          .SetTarget(this);
}

void SpinningAnim::Stop() {
  // Has to come before the write below, which would otherwise apply the field's initial value.
  TakeRoot();
  playingTween.Kill();
  transform().SetLocalRotation(rootRotation_);
}

void SpinningAnim::Reflect(engine::Reflector<SpinningAnim>& r) {
  r.Base<LoopingAnim>();
  r.Field("spinX", &SpinningAnim::spinX)
      .Field("spinY", &SpinningAnim::spinY)
      .Field("spinZ", &SpinningAnim::spinZ)
      .Field("reverseX", &SpinningAnim::reverseX)
      .Field("reverseY", &SpinningAnim::reverseY)
      .Field("reverseZ", &SpinningAnim::reverseZ)
      .Field("alwayUpdate", &SpinningAnim::alwayUpdate)
      .Field("timeDo", &SpinningAnim::timeDo);
}

}  // namespace KeltoExtension::GUI
