#pragma once
// An animal's call, played when the player walks into the volume.
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace engine {
class Collider;
}

class PlayAnimalSound : public engine::Component {
 public:
  engine::AudioClip* sound = nullptr;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::Reflector<PlayAnimalSound>& r) {
    r.Field("sound", &PlayAnimalSound::sound);
  }
};
