#pragma once
// Deadly ground (lava, poison): landing on it kills without a revive offer.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "game/player/ground_object_z.h"

class DeadlyStreamZ : public engine::Component, public IGroundObjectZ {
 public:
  void OnPlayerLanded(PlayerZ& player) override;
  bool IsSkipPlayerLanded(PlayerZ& player) override;
  static void Reflect(engine::Reflector<DeadlyStreamZ>&) {}
};
