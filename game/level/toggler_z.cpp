/*
 * Carries out the open and closed states for the different kinds of toggler. Instant ones send
 * Open and Close through their own SetState and report at once. The others start a spin, a
 * platform or a set of tweens, and of those only the transform toggler's Open calls `finish`.
 * References are looked up at each use, and a missing one skips that step.
 */
#include "game/level/toggler_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "game/player/graphic/character_animator_z.h"

void InstantTogglerZ::Open(std::function<void()> finish) {
  // The state changes before the report, so `finish` already sees the toggler open.
  SetState(true);
  if (finish) finish();
}

void InstantTogglerZ::Close(std::function<void()> finish) {
  SetState(false);
  if (finish) finish();
}

// With activeOnOpen false, opening compares true with false and shows the object; with it true,
// opening hides it.
void ActiveTogglerZ::SetState(bool isOpen) { gameObject().SetActive(isOpen != activeOnOpen); }

void AnimToggerZ::Start() {
  // Closing returns to the state captured here; without an animator defaultState stays 0.
  if (CharacterAnimatorZ* anim = animator.Get())
    defaultState = static_cast<int>(anim->CurrentState());
}

void AnimToggerZ::SetState(bool isOpen) {
  if (CharacterAnimatorZ* anim = animator.Get())
    anim->ChangeState(static_cast<AnimationState>(isOpen ? state : defaultState));
}

void GroupTogglerZ::SetState(bool isOpen) {
  if (engine::GameObject* on = onGroup.Get()) on->SetActive(isOpen);
  if (engine::GameObject* off = offGroup.Get()) off->SetActive(!isOpen);
}

void TogglerAnimKelto::SetState(bool isOpen) {
  KeltoExtension::GUI::SpinningAnim* spin = spinningAnim.Get();
  if (!spin) return;
  if (isOpen)
    spin->Play();
  else
    spin->Stop();
}

void TogglerAnimKelto::Open(std::function<void()>) { SetState(true); }
void TogglerAnimKelto::Close(std::function<void()>) { SetState(false); }

namespace {
const int kIsMoving = engine::Animator::StringToHash("IsMoving");
}  // namespace

void ToggleMoveObject::SetMoving(bool moving) {
  if (engine::Animator* a = moveAnimator.Get()) a->SetBool(kIsMoving, moving);
}

void ToggleMoveObject::SetState(bool isOpen) {
  SetMoving(isOpen);
  MoveObjectOnce* platform = moveObject.Get();
  if (!platform) return;
  if (isOpen)
    platform->MoveToEndInstantly();
  else
    platform->GoToFirstPoint();
}

void ToggleMoveObject::Open(std::function<void()>) {
  SetMoving(true);
  if (MoveObjectOnce* platform = moveObject.Get()) platform->StartMove();
}

void ToggleMoveObject::Close(std::function<void()>) {
  SetMoving(false);
  if (MoveObjectOnce* platform = moveObject.Get()) platform->GoToFirstPoint();
}

// The instance id keeps the tween id distinct, so a kill by id leaves other togglers' tweens
// running.
void TransformTogglerZ::Awake() { tweenId_ = "toggle_" + std::to_string(instanceId()); }

void TransformTogglerZ::KillTweens() { engine::TweenSystem::Current().KillById(tweenId_); }

void TransformTogglerZ::SetState(bool isOpen) {
  // A tween left running would overwrite the placement applied below.
  KillTweens();
  if (engine::Transform* t = main.Get()) (isOpen ? openConfig : closeConfig).Apply(*t);
}

void TransformTogglerZ::Open(std::function<void()> finish) {
  // The callback captures `this`, so it relies on OnDestroy killing the tweens.
  TweenTo(openConfig, [this, finish = std::move(finish)] {
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(soundOpened);
    if (finish) finish();
  });
}

void TransformTogglerZ::Close(std::function<void()>) { TweenTo(closeConfig, {}); }

void TransformTogglerZ::TweenTo(const TransformConfigs& to, std::function<void()> arrived) {
  KillTweens();
  engine::Transform* t = main.Get();
  if (!t) return;
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  // Arrival is tied to the move alone. With setSpeedBase, a timeOpen of 2 and a distance of 6, the
  // move takes 3 seconds while turn and scale take 2.
  engine::Tween move = tweens.LocalMove(*t, to.Position, timeOpen)
                           .SetEase(ease)
                           .SetSpeedBased(setSpeedBase)
                           .SetId(tweenId_);
  if (arrived) move.OnComplete(std::move(arrived));
  tweens.LocalRotate(*t, to.Angle, timeOpen).SetEase(ease).SetId(tweenId_);
  tweens.Scale(*t, to.Scale, timeOpen).SetEase(ease).SetId(tweenId_);
}
