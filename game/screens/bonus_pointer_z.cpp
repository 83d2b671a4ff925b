/*
 * Swings a pointer between two marks on an endless tween and turns its local x into a reward
 * multiplier. StopAnim leaves the pointer where it stands, so GetMultiplier keeps giving the same
 * answer until StartAnim puts it back on the left mark.
 */
#include "game/screens/bonus_pointer_z.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

void BonusPointerZ::Reflect(engine::Reflector<BonusPointerZ>& r) {
  r.Field("pointer", &BonusPointerZ::pointer)
      .Field("left", &BonusPointerZ::left)
      .Field("right", &BonusPointerZ::right)
      .Field("config", &BonusPointerZ::config)
      .Field("timeDo", &BonusPointerZ::timeDo);
}

void BonusPointerZ::StartAnim() {
  // Ends an earlier swing first, so that two tweens don't move the pointer at once.
  doingTween.Kill();
  engine::Transform* p = pointer.Get();
  engine::Transform* from = left.Get();
  engine::Transform* to = right.Get();
  if (!p || !from || !to) return;
  p->SetLocalPosition(from->localPosition());
  // On real time: the popup holding it pauses the game.
  doingTween = engine::TweenSystem::Current()
                   .LocalMove(*p, to->localPosition(), timeDo)
                   .SetEase(engine::Ease::InOutSine)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .SetTarget(this)
                   .SetTimeSource(engine::TimeSource::Real);
}

int BonusPointerZ::GetMultiplier() const {
  const engine::Transform* p = pointer.Get();
  const float x = p ? p->localPosition().x : 0;
  // Both ends count and the first match wins: with 0 to 100 giving 3 and 100 to 200 giving 5, x =
  // 100 gives 3.
  for (const MultiplierConfig& c : config)
    if (c.StartValue <= x && x <= c.EndValue) return c.MultiplierValue;
  return 2;
}
