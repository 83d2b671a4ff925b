#include "game/level/toggler_z.h"

#include "engine/core/game_object.h"
#include "game/player/graphic/character_animator_z.h"

void InstantTogglerZ::Open(std::function<void()> finish) {
  SetState(true);
  if (finish) finish();
}

void InstantTogglerZ::Close(std::function<void()> finish) {
  SetState(false);
  if (finish) finish();
}

void ActiveTogglerZ::SetState(bool isOpen) { gameObject().SetActive(isOpen != activeOnOpen); }

void AnimToggerZ::Start() {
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
