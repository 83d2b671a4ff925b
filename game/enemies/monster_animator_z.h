#pragma once
// Drives a monster's animation controller ("State", "ChangeState", "Attack", "Complete") and
// hands an attack's "Hit" clip event to whoever asked for the attack, once.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "kit/animation_event_trigger.h"

enum class MonsterAnimationState : int { Idle = 0, Move = 1, Eat = 2, Hungry = 3 };

class MonsterAnimatorZ : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;  // of the same object when not authored
  engine::Ref<KeltoExtension::AnimationEventTrigger> eventTrigger;  // likewise
  std::function<void()> OnHit;

  void ChangeState(int state);
  void ChangeState(MonsterAnimationState state) { ChangeState(static_cast<int>(state)); }
  // `finish` one second of real time later, whether or not the clip reached its hit.
  void Attack(std::function<void()> hit, std::function<void()> finish);
  void Complete();

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::Reflector<MonsterAnimatorZ>& r);

 private:
  int state_ = 0, changeState_ = 0, attack_ = 0, complete_ = 0;
  engine::Subscription hitSub_;
  engine::Tween finishTween_;
};
