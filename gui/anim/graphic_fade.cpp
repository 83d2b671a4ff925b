/*
 * Fades a canvas group's alpha between the values configured for two graphic states, on real time.
 * PlayAnimation tweens and reports through finish; ApplyConfigs sets an alpha at once. Both get
 * the group through Group, which looks it up when it is not set.
 */
#include "gui/anim/graphic_fade.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void GraphicFade::Awake() { Group(); }

engine::ui::CanvasGroup* GraphicFade::Group() {
  // The group may play it before its own Awake ran.
  if (!group) group = GetComponent<engine::ui::CanvasGroup>();
  return group.Get();
}

void GraphicFade::PlayAnimation(GraphicState state, std::function<void()> finish) {
  engine::ui::CanvasGroup* g = Group();
  if (!g) {
    // With nothing to fade, finish is still called, so a caller waiting for it can go on.
    if (finish) finish();
    return;
  }
  // The fade does not continue from the current alpha: with 0 set for the opposite state and 1 for
  // this one, it jumps to 0, then rises.
  g->SetAlpha(GetOpositeConfigs(state).Alpha);
  doingTween.Kill();
  const GraphicFadeConfig& to = GetConfigs(state);
  engine::Ref<engine::ui::CanvasGroup> ref = g;
  doingTween = engine::TweenSystem::Current()
                   .To<float>([ref] { return ref ? ref->alpha() : 0.f; },
                              [ref](float a) {
                                if (ref) ref->SetAlpha(a);
                              },
                              to.Alpha, to.TimeDo)
                   .SetEase(to.Ease)
                   .SetTarget(this)
                   .SetTimeSource(engine::TimeSource::Real)
                   .OnComplete(std::move(finish));
}

void GraphicFade::KillAnimation() { doingTween.Kill(); }

void GraphicFade::ApplyConfigs(const GraphicFadeConfig& config) {
  if (engine::ui::CanvasGroup* g = Group()) g->SetAlpha(config.Alpha);
}

void GraphicFade::Reflect(engine::Reflector<GraphicFade>& r) {
  r.Base<GraphicAnim<GraphicFadeConfig>>();
  r.Field("group", &GraphicFade::group);
}

}  // namespace KeltoExtension::GUI
