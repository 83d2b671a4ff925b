/*
 * Moves a hand along a path of markers in an endless loop as a hint, until a movement input
 * switches the whole object off. The path is read once at start, so moving a marker later does not
 * change it.
 */
#include "game/screens/moving_tutorial_z.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "game/player/input/control_position_joy_stick.h"

void MovingTutorialZ::Start() {
  DoAnim();
  Listen(ControlPositionJoyStick::OnChangeMoveInput,
         [this](engine::Vector2 input) { OnChangeMovementInput(input); });
}

void MovingTutorialZ::DoAnim() {
  engine::Transform* h = hand.Get();
  if (!h || paths.empty()) return;
  std::vector<engine::Vector3> points;
  points.reserve(paths.size());
  for (auto& p : paths)
    if (engine::Transform* t = p.Get()) points.push_back(t->localPosition());
  if (points.empty()) return;
  h->SetLocalPosition(points.front());
  tween_.Kill();
  engine::PathOptions straight;
  straight.type = engine::PathType::Linear;
  tween_ = engine::TweenSystem::Current()
               .LocalPath(*h, std::move(points), time_, straight)
               .SetEase(engine::Ease::Linear)
               .SetLoops(-1, engine::LoopType::Restart)
               .SetTarget(this);
}

void MovingTutorialZ::OnChangeMovementInput(engine::Vector2 input) {
  // Tiny stick values do not count: (0.005, 0) keeps the hint, (0, -0.5) hides it.
  if (std::abs(input.x) > 0.01f || std::abs(input.y) > 0.01f) gameObject().SetActive(false);
}
