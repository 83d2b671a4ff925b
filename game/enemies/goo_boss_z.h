#pragma once
// The goo boss: stands still, turns to a vulnerable player in its area and lobs a homing goo
// ball at where the player stands, once per period. Any harm is the splash's.
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/enemies/monster_animator_z.h"
#include "game/player/volumes/player_trigger_area_z.h"
#include "kit/caller.h"

class PlayerZ;

class GooBossZ : public engine::Component {
 public:
  engine::Ref<PlayerTriggerAreaZ> areaTrigger;
  engine::Ref<engine::Transform> launchPoint;
  engine::Ref<engine::Transform> model;  // turned towards the player
  KeltoExtension::DelayCaller launchDelayer{2};
  engine::TemplateRef gooBall;
  engine::AudioClip* launchSound = nullptr;
  engine::Ref<MonsterAnimatorZ> monsterAnimator;

  PlayerZ* PlayerP() const { return player_.Get(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override { turnTween_.Kill(); }

  static void Reflect(engine::Reflector<GooBossZ>& r);

 private:
  void Launch(PlayerZ& player);

  engine::Ref<PlayerZ> player_;
  engine::Tween turnTween_;
};
