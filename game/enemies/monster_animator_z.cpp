#include "game/enemies/monster_animator_z.h"

#include "engine/tween/tween_system.h"

void MonsterAnimatorZ::Reflect(engine::Reflector<MonsterAnimatorZ>& r) {
  r.Field("animator", &MonsterAnimatorZ::animator)
      .Field("eventTrigger", &MonsterAnimatorZ::eventTrigger);
}

void MonsterAnimatorZ::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!eventTrigger) eventTrigger = GetComponent<KeltoExtension::AnimationEventTrigger>();
  if (KeltoExtension::AnimationEventTrigger* relay = eventTrigger.Get()) {
    hitSub_ = relay->RegisterEvent("Hit", [this] {
      std::function<void()> hit = std::move(OnHit);
      OnHit = nullptr;
      if (hit) hit();
    });
  }
  state_ = engine::Animator::StringToHash("State");
  changeState_ = engine::Animator::StringToHash("ChangeState");
  attack_ = engine::Animator::StringToHash("Attack");
  complete_ = engine::Animator::StringToHash("Complete");
}

void MonsterAnimatorZ::OnDestroy() { finishTween_.Kill(); }

void MonsterAnimatorZ::ChangeState(int state) {
  engine::Animator* anim = animator.Get();
  if (!anim) return;
  anim->SetInteger(state_, state);
  anim->SetTrigger(changeState_);
}

void MonsterAnimatorZ::Attack(std::function<void()> hit, std::function<void()> finish) {
  OnHit = std::move(hit);
  if (engine::Animator* anim = animator.Get()) anim->SetTrigger(attack_);
  finishTween_ = engine::TweenSystem::Current().DelayedCall(
      1, [finish = std::move(finish)] {
        if (finish) finish();
      },
      true);
}

void MonsterAnimatorZ::Complete() {
  if (engine::Animator* anim = animator.Get()) anim->SetTrigger(complete_);
}
