/*
 * Swings a door about its y axis. Init poses it from the stored flag and subscribes to the replay
 * event; BeInteract starts the swing and notes in isOpenReplay the state that OnReplay later
 * restores. Both ways of turning the door kill the running tween first, so an old swing can't
 * overwrite the new pose.
 */
#include "game/items/door_z.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "game/flow/data/interact_data_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"

engine::Vector3 DoorZ::OpenAngle(const engine::Vector3& agent) const {
  float a = reverseAngle ? -angle : angle;
  const engine::Transform* frame = transform().parent();
  // Sides are judged in the closed door's frame, so an open door answers the same.
  const engine::Vector3 local = frame ? frame->InverseTransformPoint(agent) -
                                            transform().localPosition()
                                      : agent - transform().position();
  // With angle 90 and reverseAngle off, an agent at local z 2 gives -90 and one at z -2 gives 90;
  // z 0 keeps the sign.
  if (local.z > 0) a = -a;
  return {0, a, 0};
}

engine::Vector3 DoorZ::OpenAngleTowardsPlayer() const {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  PlayerZ* player = gm ? gm->player.Get() : nullptr;
  return OpenAngle(player ? player->transform().position() : transform().position());
}

void DoorZ::Init(bool startState) {
  SetState(startState);
  isOpenReplay = startState;
  replaySub_ = GameplayManagerZ::OnReplay.Subscribe([this] { OnReplay(); });
}

void DoorZ::SetState(bool open) {
  openTween_.Kill();
  transform().SetLocalEulerAngles(open ? OpenAngleTowardsPlayer() : engine::Vector3(0));
}

void DoorZ::BeInteract(PlayerZ& player) {
  SetInteractable(false);
  // Interact marks the record before this call, so the flag read here includes this use. Without
  // data it is false and a replay closes the door.
  isOpenReplay = data && data->IsInteracted();
  openTween_.Kill();
  openTween_ = engine::TweenSystem::Current().LocalRotate(
      transform(), OpenAngle(player.transform().position()), openTime,
      engine::RotateMode::Shortest);
}

void DoorZ::OnReplay() {
  SetState(isOpenReplay);
  SetInteractable(true);
}
