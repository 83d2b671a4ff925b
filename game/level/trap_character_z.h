#pragma once
// A creature that grabs the player: it holds the player still, then, unless a shield offered in
// the meantime was taken, kills.
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/player/volumes/player_trigger_z.h"

class TrapCharacterAnimatorZ : public engine::Component {
 public:
  int totalPoseType = 1;
  engine::Ref<engine::Animator> animator;

  void Awake() override;
  // A random idle pose.
  void Pose();
  void Attack();

  static void Reflect(engine::Reflector<TrapCharacterAnimatorZ>& r) {
    r.Field("totalPoseType", &TrapCharacterAnimatorZ::totalPoseType);
  }
};

class TrapCharacterZ : public PlayerTriggerZ {
 public:
  engine::Ref<TrapCharacterAnimatorZ> animator;
  engine::AudioClip* catchSound = nullptr;
  float timeCatch = 0.5f;

  void Start() override;
  void OnPlayerEnter(PlayerZ& player) override;
  // The booster manager's answer: `offerShown` is true once a shield offer was shown and closed.
  void Catch(PlayerZ& player, bool offerShown);

  static void Reflect(engine::Reflector<TrapCharacterZ>& r) {
    r.Base<PlayerTriggerZ>()
        .Field("animator", &TrapCharacterZ::animator)
        .Field("catchSound", &TrapCharacterZ::catchSound)
        .Field("timeCatch", &TrapCharacterZ::timeCatch);
  }

 private:
  void Pose();
  engine::Task CatchLater(engine::Ref<PlayerZ> player);
  engine::TaskHandle catchTask_;
};
