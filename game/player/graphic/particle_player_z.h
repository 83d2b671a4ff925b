#pragma once
// Starts and stops one particle effect without restarting it while it plays.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

class ParticlePlayerZ : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particle;
  bool isPlaying = false;

  void Play();
  void Stop();

  static void Reflect(engine::Reflector<ParticlePlayerZ>& r) {
    r.Field("particle", &ParticlePlayerZ::particle);
  }
};
