#pragma once
// A constant push along the volume's forward axis (wind, currents, conveyor air).
#include "engine/content/reflector.h"
#include "engine/core/component.h"

class EnvironmentForceZ : public engine::Component {
 public:
  float constForce = 0;
  bool removePlayerGravity = false;

  // Runs at every physics step while the player stays inside.
  void OnTriggerStay(engine::Collider& other) override;

  static void Reflect(engine::Reflector<EnvironmentForceZ>& r) {
    r.Field("constForce", &EnvironmentForceZ::constForce)
        .Field("removePlayerGravity", &EnvironmentForceZ::removePlayerGravity);
  }
};
