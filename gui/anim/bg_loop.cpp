/*
 * Slides a background downwards at constant speed, again and again, on real time, so it keeps
 * moving while the game is paused.
 */
#include "gui/anim/bg_loop.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/rect_transform.h"

namespace KeltoExtension::GUI {

void BGLoop::Start() {
  engine::ui::RectTransform* rt = GetComponent<engine::ui::RectTransform>();
  if (!rt) {
    engine::Log::Warning("[BGLoop] " + name() + " has no rect transform");
    return;
  }
  // The tween can outlast the rect transform, so its callbacks check this reference on each use.
  engine::Ref<engine::ui::RectTransform> ref = rt;
  // With a height of 800 the target is y -800, after which the image jumps back to its starting
  // position. The height is read once here, so a later resize doesn't alter the distance.
  tween_ =
      engine::TweenSystem::Current()
          .To<engine::Vector2>([ref] { return ref ? ref->anchoredPosition() : engine::Vector2(0); },
                               [ref](engine::Vector2 p) {
                                 if (ref) ref->SetAnchoredPosition(p);
                               },
                               engine::Vector2(0, -rt->rect().height), timeMove)
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1, engine::LoopType::Restart)
          .SetTimeSource(engine::TimeSource::Real)
          .SetTarget(this);
}

void BGLoop::Reflect(engine::Reflector<BGLoop>& r) { r.Field("timeMove", &BGLoop::timeMove); }

}  // namespace KeltoExtension::GUI
