#include "gui/anim/shaking_anim.h"

#include "engine/content/reflector.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void ShakingAnim::Awake() { rootPosition_ = PlacedLocalPosition(); }

void ShakingAnim::Play() {
  // From the root: a shake cut short leaves the object off it, and the next one would centre
  // there.
  Stop();
  tween = engine::TweenSystem::Current()
              .ShakePosition(transform(), timeDo, strength, 10, 90, true)
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1, engine::LoopType::Restart)
              .SetTimeSource(engine::TimeSource::Game)
              .SetTarget(this);
}

void ShakingAnim::Stop() {
  tween.Kill();
  transform().SetLocalPosition(rootPosition_);
}

void ShakingAnim::Reflect(engine::Reflector<ShakingAnim>& r) {
  r.Base<LoopingAnim>();
  r.Field("timeDo", &ShakingAnim::timeDo).Field("strength", &ShakingAnim::strength);
}

}  // namespace KeltoExtension::GUI
