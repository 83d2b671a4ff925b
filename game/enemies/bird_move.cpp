/*
 * Flies an object to its last point and then, after a delay, back to its first. Move sets the
 * heading and starts the outward tween, whose completion starts the return tween. Update turns
 * towards targetQ each frame while lookAtTarget is set, independently of the flight.
 */
#include "game/enemies/bird_move.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"
#include "game/level/move_path.h"

void BirdMove::Reflect(engine::Reflector<BirdMove>& r) {
  r.Field("timeMove", &BirdMove::timeMove)
      .Field("timeDelay", &BirdMove::timeDelay)
      .Field("lookAtTarget", &BirdMove::lookAtTarget)
      .Field("rotationSpeed", &BirdMove::rotationSpeed)
      .Field("ease", &BirdMove::ease)
      .Field("points", &BirdMove::points)
      .Field("pointParent", &BirdMove::pointParent)
      .Field("useDebug", &BirdMove::useDebug)
      .Field("targetQ", &BirdMove::targetQ);
}

// Begins with the rotation the object was placed with; the identity default would make Update turn
// it before any flight.
void BirdMove::Start() { targetQ = transform().rotation(); }

void BirdMove::OnDestroy() { engine::TweenSystem::Current().KillByTarget(&gameObject()); }

void BirdMove::Move() {
  // Both ends are checked before take-off, since the last point is the goal and the first is the
  // way home.
  if (points.empty() || !points.back() || !points.front()) return;
  const engine::Vector3 away = points.back()->position();
  targetQ = move_path::YawTowards(transform().position(), away);
  engine::Ref<BirdMove> self(this);
  // Not killed first: a second call flies a second tween on top of the first.
  tween = engine::TweenSystem::Current()
              .Move(transform(), away, timeMove)
              .SetEase(ease)
              .OnComplete([self] {
                if (!self || !self->points.front()) return;
                // Home is read on arrival at the far point, before the delay, so a home moved
                // during the outward flight is still found. With the default values the bird waits
                // 3 and then flies for 2.
                const engine::Vector3 home = self->points.front()->position();
                self->tween = engine::TweenSystem::Current()
                                  .Move(self->transform(), home, self->timeMove)
                                  .SetEase(self->ease)
                                  .SetDelay(self->timeDelay);
              });
}

void BirdMove::Update() {
  if (lookAtTarget)
    move_path::TurnTowards(transform(), targetQ, rotationSpeed, engine::Time::deltaTime());
}
