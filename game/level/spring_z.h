#pragma once
// Springs throw the player up with their force; a spring bomb blows itself up doing it and is
// back after a revive.
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/player/ground_object_z.h"
#include "gui/anim/spring_animation.h"

class SpringZ : public engine::Component, public IGroundObjectZ {
 public:
  // The vertical velocity the player leaves with.
  float force = 20;
  // The bounce; taken from the spring's own objects on its first frame, may be absent.
  engine::Ref<KeltoExtension::GUI::SpringAnimation> anim;

  void Start() override;
  void OnPlayerLanded(PlayerZ& player) override;
  // The throw is not a landing: no jump-count reset, no landing sound.
  bool IsSkipPlayerLanded(PlayerZ&) override { return true; }
  void OnPlayerStanding(PlayerZ& player) { OnPlayerLanded(player); }

  static void Reflect(engine::Reflector<SpringZ>& r) { r.Field("force", &SpringZ::force); }
};

class SpringBombZ : public SpringZ {
 public:
  engine::TemplateRef explosion;

  void Start() override;
  void OnPlayerLanded(PlayerZ& player) override;

  static void Reflect(engine::Reflector<SpringBombZ>& r) {
    r.Base<SpringZ>().Field("explosion", &SpringBombZ::explosion);
  }
};
