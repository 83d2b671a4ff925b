/*
 * Slides a rect transform between two anchored positions with a real-time tween, after an optional
 * delay. The target is looked up on first use and shared by the animated and the immediate path.
 */
#include "gui/anim/graphic_move.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void GraphicMove::Awake() { Target(); }

engine::ui::RectTransform* GraphicMove::Target() {
  if (!target) target = GetComponent<engine::ui::RectTransform>();
  return target.Get();
}

void GraphicMove::PlayAnimation(GraphicState state, std::function<void()> finish) {
  engine::ui::RectTransform* rt = Target();
  if (!rt) {
    // Reports the end at once, so a caller waiting on this move is not left hanging.
    if (finish) finish();
    return;
  }
  // Placed before the delay, so the element waits at its starting position; with delayPlay 0.2 and
  // TimeDo 0.5 the move ends after about 0.7 s.
  rt->SetAnchoredPosition(GetOpositeConfigs(state).AnchorPosition);
  // An earlier move still running would keep writing its own position over this one.
  moveTween.Kill();
  const MoveConfigs& to = GetConfigs(state);
  engine::Ref<engine::ui::RectTransform> ref = rt;
  moveTween =
      engine::TweenSystem::Current()
          .To<engine::Vector2>([ref] { return ref ? ref->anchoredPosition() : engine::Vector2(0); },
                               [ref](engine::Vector2 p) {
                                 if (ref) ref->SetAnchoredPosition(p);
                               },
                               to.AnchorPosition, to.TimeDo)
          .SetEase(to.Ease)
          .SetDelay(delayPlay)
          .SetTarget(this)
          .SetTimeSource(engine::TimeSource::Real)
          .OnComplete(std::move(finish));
}

void GraphicMove::KillAnimation() { moveTween.Kill(); }

void GraphicMove::ApplyConfigs(const MoveConfigs& config) {
  if (engine::ui::RectTransform* rt = Target()) rt->SetAnchoredPosition(config.AnchorPosition);
}

void GraphicMove::Reflect(engine::Reflector<GraphicMove>& r) {
  r.Base<GraphicAnim<MoveConfigs>>();
  r.Field("target", &GraphicMove::target);
}

}  // namespace KeltoExtension::GUI
