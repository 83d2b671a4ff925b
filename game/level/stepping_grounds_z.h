#pragma once
// Floors that change when stepped on: a chain that removes one obstacle after another
// (DisableObjectGroundZ), one that vanishes for good (DisapearGroundZ), and one that kills
// (TrapGroundZ).
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "game/player/ground_object_z.h"

class DisableObjectGroundZ : public engine::Component, public IGroundObjectZ {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Ref<DisableObjectGroundZ> nextGround;
  engine::Ref<engine::GameObject> effect;
  bool defaultActive = false;

  bool IsActivated() const { return isActivated_; }
  // Only a ground with both a target and a next ground can be activated.
  void Active(bool active);
  void Start() override;
  void OnPlayerLanded(PlayerZ& player) override;
  bool IsSkipPlayerLanded(PlayerZ&) override { return false; }
  void OnPlayerStanding(PlayerZ& player) { OnPlayerLanded(player); }

  static void Reflect(engine::Reflector<DisableObjectGroundZ>& r) {
    r.Field("target", &DisableObjectGroundZ::target)
        .Field("nextGround", &DisableObjectGroundZ::nextGround)
        .Field("effect", &DisableObjectGroundZ::effect)
        .Field("defaultActive", &DisableObjectGroundZ::defaultActive);
  }

 private:
  bool isActivated_ = false;
};

class DisapearGroundZ : public engine::Component, public IGroundObjectZ {
 public:
  engine::TemplateRef disapearEffect;
  engine::AudioClip* sound = nullptr;

  void OnPlayerLanded(PlayerZ& player) override;
  bool IsSkipPlayerLanded(PlayerZ&) override { return true; }
  void OnPlayerStanding(PlayerZ& player) { OnPlayerLanded(player); }

  static void Reflect(engine::Reflector<DisapearGroundZ>& r) {
    r.Field("disapearEffect", &DisapearGroundZ::disapearEffect)
        .Field("sound", &DisapearGroundZ::sound);
  }
};

class TrapGroundZ : public engine::Component, public IGroundObjectZ {
 public:
  void OnPlayerLanded(PlayerZ& player) override;
  // A shielded player walks on it like ground.
  bool IsSkipPlayerLanded(PlayerZ& player) override;
  void OnPlayerStanding(PlayerZ& player) { OnPlayerLanded(player); }

  static void Reflect(engine::Reflector<TrapGroundZ>&) {}
};
