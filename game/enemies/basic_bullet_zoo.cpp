/*
 * Flies a pooled bullet to a target at constant speed, then waits timeRecyle and recycles it. The
 * flight and the wait share moveTween, so one Kill stops whichever is pending.
 */
#include "game/enemies/basic_bullet_zoo.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

void BasicBulletZoo::Reflect(engine::Reflector<BasicBulletZoo>& r) {
  r.Base<KeltoExtension::RecyclableObject>()
      .Field("speed", &BasicBulletZoo::speed)
      .Field("timeRecyle", &BasicBulletZoo::timeRecyle);
}

void BasicBulletZoo::Move(const engine::Vector3& target) {
  moveTween.Kill();
  // Both callbacks test this handle, because the bullet may be gone by the time they run.
  engine::Ref<BasicBulletZoo> self(this);
  moveTween = engine::TweenSystem::Current()
                  .Move(transform(), target, speed)
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self] {
                    if (!self) return;
                    self->moveTween = engine::TweenSystem::Current().DelayedCall(
                        self->timeRecyle, [self] {
                          if (self) self->Recycle();
                        });
                  });
}
