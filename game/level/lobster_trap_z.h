#pragma once
// A patrolling lobster that turns on the player, snaps, and kills half a second later; a
// revive sends it back to its patrol and its first heading.
#include "engine/anim/animator.h"
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "game/level/move_object_z.h"
#include "game/player/volumes/player_trigger_z.h"

class LobsterTrapZ : public PlayerTriggerZ {
 public:
  static constexpr float kTurnTime = 0.3f;
  static constexpr float kKillDelay = 0.5f;

  engine::Ref<engine::Animator> animator;
  engine::Ref<MoveObjectZ> moveObject;  // its patrol; may be empty
  engine::Quaternion originalRotation{1, 0, 0, 0};

  void Start() override;
  void OnPlayerEnter(PlayerZ& player) override;
  void OnRevive();

  static void Reflect(engine::Reflector<LobsterTrapZ>& r);

 private:
  engine::Task Turn(engine::Quaternion target);
  engine::Task KillLater(engine::Ref<PlayerZ> player);
  engine::TaskHandle turnTask_, killTask_;
};
