#pragma once
// A water monster that swims after the player while its zone says it may, and back to where it
// started otherwise. Its own trigger volume starts its attack animation.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class WaterMonsterMove : public engine::Component {
 public:
  float chaseSpeed = 5;
  float returnSpeed = 3;
  engine::Vector3 initialPosition{0};
  bool canChase = false;
  engine::Ref<engine::Animator> animator;
  engine::Vector3 offset{0};  // added to the player's position

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::Reflector<WaterMonsterMove>& r);
};

class WaterMonsterZone : public engine::Component {
 public:
  engine::Ref<WaterMonsterMove> monsterMove;

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Reflect(engine::Reflector<WaterMonsterZone>& r) {
    r.Field("monsterMove", &WaterMonsterZone::monsterMove);
  }
};
