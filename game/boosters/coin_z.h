#pragma once
// A coin in the level: walking into it takes it, with a sound, and pays its value into the
// balance (the coin bar flies it in from the balance's gain event).
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "kit/recyclable_object.h"

class CoinZ : public KeltoExtension::RecyclableObject {
 public:
  int32_t rewardValue = 1;
  engine::AudioClip* collectSound = nullptr;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::Reflector<CoinZ>& r) {
    r.Base<KeltoExtension::RecyclableObject>()
        .Field("rewardValue", &CoinZ::rewardValue)
        .Field("collectSound", &CoinZ::collectSound);
  }
};
