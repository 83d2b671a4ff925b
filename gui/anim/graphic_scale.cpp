/*
 * Plays a scale tween towards the wanted state, always starting from the opposite state's scale.
 * The doingTween handle links one play to the next.
 */
#include "gui/anim/graphic_scale.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void GraphicScale::PlayAnimation(GraphicState state, std::function<void()> finish) {
  // Not waited for: the group moves on at once.
  if (!mustWait && finish) std::exchange(finish, nullptr)();
  transform().SetLocalScale(GetOpositeConfigs(state).Scale);
  // Ends an earlier play, which would otherwise keep writing the same scale.
  doingTween.Kill();
  const ScaleConfigs& to = GetConfigs(state);
  doingTween = engine::TweenSystem::Current()
                   .Scale(transform(), to.Scale, to.TimeDo)
                   .SetEase(to.Ease)
                   .SetDelay(delayPlay)
                   .SetTarget(this)
                   .SetTimeSource(engine::TimeSource::Real);
  // Without mustWait, finish has already run and been emptied above, so it is attached just here.
  if (mustWait) doingTween.OnComplete(std::move(finish));
}

void GraphicScale::KillAnimation() { doingTween.Kill(); }

void GraphicScale::ApplyConfigs(const ScaleConfigs& config) {
  transform().SetLocalScale(config.Scale);
}

void GraphicScale::Reflect(engine::Reflector<GraphicScale>& r) {
  r.Base<GraphicAnim<ScaleConfigs>>();
}

}  // namespace KeltoExtension::GUI
