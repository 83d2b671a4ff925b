#include "game/player/camera/view_point_hold.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void ViewPointHold::Reflect(engine::Reflector<ViewPointHold>& r) {
  r.Field("needFollow", &ViewPointHold::needFollow)
      .Field("followSpeed", &ViewPointHold::followSpeed);
}

void ViewPointHold::Update() {
  const engine::Transform* target = needFollow.Get();
  if (!target) return;
  const engine::Vector3 p = transform().position();
  const engine::Vector3 t = target->position();
  const engine::Vector3 goal(t.x, p.y, t.z);
  // The physics step, not the frame time: the followed objects move on fixed steps.
  const float f = std::clamp(followSpeed * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
  transform().SetPosition(p + (goal - p) * f);
}
