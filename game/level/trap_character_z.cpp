/*
 * Catches the player in steps: contact plays the attack and deactivates the player, a wait of
 * timeCatch follows, then the booster manager's answer leads to Catch. Trap and player may be gone
 * by then, so both are held as references and checked again before use.
 */
#include "game/level/trap_character_z.h"

#include "audio/audio_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/flow/booster_manager_z.h"
#include "game/player/player_z.h"

namespace {
const int kPose = engine::Animator::StringToHash("Pose");
const int kPoseType = engine::Animator::StringToHash("PoseType");
const int kAttack = engine::Animator::StringToHash("Attack");
}  // namespace

void TrapCharacterAnimatorZ::Awake() {
  if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void TrapCharacterAnimatorZ::Pose() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  // The type is set before the trigger, so the transition can read the new pose.
  a->SetInteger(kPoseType, engine::Random::Shared().Range(0, totalPoseType));
  a->SetTrigger(kPose);
}

void TrapCharacterAnimatorZ::Attack() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(kAttack);
}

void TrapCharacterZ::Start() {
  Pose();
  Listen(PlayerZ::OnRevive, [this] { Pose(); });
}

void TrapCharacterZ::Pose() {
  if (TrapCharacterAnimatorZ* a = animator.Get()) a->Pose();
}

void TrapCharacterZ::OnPlayerEnter(PlayerZ& player) {
  // An invincible player passes through with no attack, hold or wait.
  if (player.IsInvincible) return;
  if (TrapCharacterAnimatorZ* a = animator.Get()) a->Attack();
  player.Deactive();
  // A new contact restarts the wait instead of leaving two catches pending.
  StopTask(catchTask_);
  catchTask_ = StartTask(CatchLater(&player));
}

engine::Task TrapCharacterZ::CatchLater(engine::Ref<PlayerZ> player) {
  co_await engine::WaitRealtime(timeCatch);
  engine::Ref<TrapCharacterZ> self = this;
  auto answer = [self, player](bool offerShown) {
    if (self && player) self->Catch(*player.Get(), offerShown);
  };
  if (BoosterManagerZ* boosters = BoosterManagerZ::Ins())
    boosters->CheckShowShield(answer);
  else
    answer(false);
}

void TrapCharacterZ::Catch(PlayerZ& player, bool offerShown) {
  // A shield taken in the offer makes the death a no-op; one declined leaves no second offer.
  player.Die(!offerShown, false);
  // Pairs with Deactive in OnPlayerEnter: a player who is still alive after Die is released here.
  player.ActiveIfAlive();
  if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(catchSound);
  if (player.IsInvincible) Pose();
}
