/*
 * Turns to face a vulnerable player who enters, triggers the attack animation and kills the player
 * after a short delay. The patrol pauses at the attack and resumes on the revive event, when the
 * trap also turns back to the rotation saved in Start. Turning and killing run as separate tasks,
 * and an earlier one of the same kind is stopped before a new one starts.
 */
#include "game/level/lobster_trap_z.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/player/player_z.h"
#include "kit/transform_extension.h"

namespace {
const int kAttack = engine::Animator::StringToHash("Attack");
}  // namespace

void LobsterTrapZ::Reflect(engine::Reflector<LobsterTrapZ>& r) {
  r.Base<PlayerTriggerZ>()
      .Field("animator", &LobsterTrapZ::animator)
      .Field("moveObject", &LobsterTrapZ::moveObject);
}

void LobsterTrapZ::Start() {
  originalRotation = transform().rotation();
  Listen(PlayerZ::OnRevive, [this] { OnRevive(); });
}

void LobsterTrapZ::OnPlayerEnter(PlayerZ& player) {
  if (player.IsInvincible) return;
  if (MoveObjectZ* patrol = moveObject.Get()) patrol->PauseMove();
  // Two turns running at once would both write the rotation and fight each frame.
  StopTask(turnTask_);
  const engine::Vector3 from = transform().position();
  engine::Vector3 to = player.transform().position();
  // Closer than this there is no direction to face: the look rotation of nothing.
  if (glm::length(to - from) < 0.00001f) to = from;
  turnTask_ =
      StartTask(Turn(KeltoExtension::TransformExtension::GetCharacterLookRotation(from, to)));
  if (engine::Animator* a = animator.Get()) a->SetTrigger(kAttack);
  StopTask(killTask_);
  killTask_ = StartTask(KillLater(&player));
}

void LobsterTrapZ::OnRevive() {
  if (MoveObjectZ* patrol = moveObject.Get()) patrol->ResumeMove();
  StopTask(turnTask_);
  turnTask_ = StartTask(Turn(originalRotation));
}

engine::Task LobsterTrapZ::Turn(engine::Quaternion target) {
  const engine::Quaternion start = transform().rotation();
  for (float elapsed = 0; elapsed < kTurnTime; elapsed += engine::Time::deltaTime()) {
    transform().SetRotation(glm::slerp(start, target, elapsed / kTurnTime));
    co_await engine::NextFrame();
  }
  // The loop ends before the fraction reaches 1, so the exact target is set here.
  transform().SetRotation(target);
}

engine::Task LobsterTrapZ::KillLater(engine::Ref<PlayerZ> player) {
  co_await engine::Wait(kKillDelay);
  // Looked up again after the wait, as the player object may be gone by then.
  if (PlayerZ* p = player.Get()) p->Die(true, false);
}
