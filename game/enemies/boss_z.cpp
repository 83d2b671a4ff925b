/*
 * Adds hit points, a stored defeat and a door to the guard. Init reads the record and sets up
 * either a live or a dead boss; Ready then announces the fight, and Calculating makes the player
 * attack while the boss can be hurt. TakeDamage counts down to Die, which stores the defeat, ends
 * the fight and opens the door. Static events carry the fight's start, end and hit points to
 * listeners.
 */
#include "game/enemies/boss_z.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/items/storage_manager_z.h"
#include "game/player/camera/camera_view_point_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/player_z.h"

void BossZ::Reflect(engine::Reflector<BossZ>& r) {
  r.Base<PoliceBotZ>()
      .Field("totalHP", &BossZ::totalHP)
      .Field("nameBoss", &BossZ::nameBoss)
      .Field("requireItem", &BossZ::requireItem)
      .Field("data", &BossZ::data)
      .Field("door", &BossZ::door)
      .Field("dieViewGroup", &BossZ::dieViewGroup)
      .Field("timeWaitOpenDoor", &BossZ::timeWaitOpenDoor)
      .Field("startTrigger", &BossZ::startTrigger)
      .Field("AttackPoint", &BossZ::AttackPoint);
}

void BossZ::SetCurrentHP(int hp) {
  currentHP_ = hp;
  OnUpdateHP(currentHP_, totalHP);
}

engine::Vector3 BossZ::AimPosition() const {
  const engine::Transform* at = AttackPoint.Get();
  return at ? at->position() : transform().position();
}

void BossZ::Init() {
  PoliceBotZ::Init();
  initialised_ = true;
  SetCurrentHP(totalHP);
  IsAlive = true;
  const bool beaten = IsDefeated();
  // The door follows the stored record at each Init, whatever state it was in before.
  if (TogglerGroupZ* d = door.Get()) d->SetState(beaten);
  if (!beaten) return;
  CharacterModelZ* model = Model.Get();
  if (CharacterAnimatorZ* anim = model ? model->animator.Get() : nullptr)
    anim->SwitchState(AnimationState::Dead);
  // Undoes the true set above, so Calculating never marks a boss beaten earlier as attackable,
  // even though its hit points were filled.
  IsAlive = false;
  if (engine::GameObject* trigger = startTrigger.Get()) trigger->SetActive(false);
}

void BossZ::ResetOnReplay() {
  PoliceBotZ::ResetOnReplay();
  // The guard's own set-up runs this once before the boss has read its record.
  if (!initialised_) return;
  // A beaten boss stays beaten: a replay of its room must not hand it its hit points back.
  if (!IsDefeated()) {
    SetCurrentHP(totalHP);
    IsAlive = true;
  }
  // Raised for a beaten boss too, so listeners get the end signal whatever state the replay found.
  OnEndAttack();
}

void BossZ::Ready() {
  isReady = true;
  if (!IsDefeated()) OnStartAttack(nameBoss);
}

void BossZ::Calculating() {
  PoliceBotZ::Calculating();
  // Refreshed once per call, after the guard's own logic, so a change to isReady or the hit points
  // shows in CanBeAttack at the next call. Die clears it directly instead of waiting.
  canBeAttack_ = isReady && IsAlive && currentHP_ > 0;
  PlayerZ* player = ChasePlayer();
  if (canBeAttack_ && !isAttacking && player) {
    StorageManagerZ* storage = player->Storage();
    if (storage && storage->HoldIfContain(requireItem)) player->Attack(this);
  }
  // Desktop test shortcut: beat the boss at once.
  if (engine::Engine::Current().input().GetKeyDown(engine::Key::B) && IsAlive) {
    currentHP_ = 0;
    OnUpdateHP(0, totalHP);
    Die();
  }
}

void BossZ::TakeDamage() {
  // Hits landing after the last one are dropped: at 1 hit point a hit gives 0 and calls Die, and
  // the next hit returns here, so the required item is not consumed twice.
  if (currentHP_ <= 0) return;
  SetCurrentHP(currentHP_ - 1);
  if (currentHP_ <= 0) Die();
}

void BossZ::Die() {
  if (engine::GameObject* trigger = startTrigger.Get()) trigger->SetActive(false);
  // Stored before the door or the view is touched, so from here on a replay finds the boss beaten
  // and does not revive it.
  if (data) data->SetIsDefeated(true);
  if (requireItem) requireItem->Consume(1);
  CharacterModelZ* model = Model.Get();
  if (CharacterAnimatorZ* anim = model ? model->animator.Get() : nullptr)
    anim->SwitchState(AnimationState::Dead);
  StopMove();
  OnEndAttack();
  IsAlive = false;
  canBeAttack_ = false;
  // The door opens in the die view's first shot, so the player sees the way out open.
  CameraViewGroupZ* view = dieViewGroup.Get();
  CameraViewPointZ* shot =
      view && !view->viewPoints.empty() ? view->viewPoints.front().Get() : nullptr;
  // The subscription is made before View is called below, so a first shot reported at once is not
  // missed. With no usable shot the door opens straight away and the way out does not stay shut.
  if (shot)
    doorSub_ = shot->OnView.Subscribe([this] {
      doorSub_ = {};
      OpenDoor();
    });
  else
    OpenDoor();
  if (view) view->View();
}

void BossZ::OpenDoor() {
  if (TogglerGroupZ* d = door.Get()) d->Open();
}
