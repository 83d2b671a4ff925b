#pragma once
// A water body. The player's "WaterLevel" collider (at the height where swimming starts) turns
// swimming on while inside and pops the character out when it leaves by the surface; the main
// camera's collider switches the underwater screen effect.
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"

class UnderWaterTrigger : public engine::Component {
 public:
  static constexpr float kSurfaceJump = 20;
  engine::AudioClip* waterClip = nullptr;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Reflect(engine::Reflector<UnderWaterTrigger>& r) {
    r.Field("waterClip", &UnderWaterTrigger::waterClip);
  }
};
