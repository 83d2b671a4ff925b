#pragma once
// Base of contact volumes that react on their own collider when the player's capsule enters.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class PlayerZ;
namespace engine {
class Collider;
}

class PlayerTriggerZ : public engine::Component {
 public:
  engine::Ref<engine::Collider> mainCollider;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  virtual void OnPlayerEnter(PlayerZ& player) = 0;

  static void Reflect(engine::Reflector<PlayerTriggerZ>&) {}
};
