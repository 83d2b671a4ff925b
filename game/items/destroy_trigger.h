#pragma once
// A volume that breaks whatever breakable is thrown or pushed into it and opens the way.
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "game/level/toggler_z.h"

class DestroyTrigger : public engine::Component {
 public:
  engine::Ref<TransformTogglerZ> env;
  engine::TemplateRef destructionEffect;
  engine::AudioClip* explosionSound = nullptr;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::Reflector<DestroyTrigger>& r) {
    r.Field("env", &DestroyTrigger::env)
        .Field("destructionEffect", &DestroyTrigger::destructionEffect)
        .Field("explosionSound", &DestroyTrigger::explosionSound);
  }
};
