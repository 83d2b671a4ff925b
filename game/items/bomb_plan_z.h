#pragma once
// A spot where the character plants a bomb; after the fuse it blows away what it guards and
// kills the character if it is still near.
#include "engine/core/task.h"
#include "game/items/interactable_object_z.h"
#include "engine/core/game_object.h"
#include "game/screens/count_down_z.h"

namespace engine {
class GameObject;
}

class BombPlanZ : public InteractableObjectZ {
 public:
  engine::Ref<TMPCountdownZ> countDown;  // the fuse, shown while it burns
  float timeCountdown = 3;
  engine::AudioClip* explosionSound = nullptr;
  engine::Ref<engine::GameObject> main;
  engine::Ref<engine::GameObject> destroyObject;
  engine::Ref<engine::ParticleSystem> explosionEffect;
  float killRange = 3;
  engine::Ref<engine::Transform> itemParent;
  engine::Ref<engine::GameObject> guide;

  void Init(bool startState) override;
  void BeInteract(PlayerZ& player) override;
  void Explode();
  bool IsBurning() const { return burning_; }

  static void Reflect(engine::Reflector<BombPlanZ>& r) {
    r.Base<InteractableObjectZ>()
        .Field("countDown", &BombPlanZ::countDown)
        .Field("timeCountdown", &BombPlanZ::timeCountdown)
        .Field("explosionSound", &BombPlanZ::explosionSound)
        .Field("main", &BombPlanZ::main)
        .Field("destroyObject", &BombPlanZ::destroyObject)
        .Field("explosionEffect", &BombPlanZ::explosionEffect)
        .Field("killRange", &BombPlanZ::killRange)
        .Field("itemParent", &BombPlanZ::itemParent)
        .Field("guide", &BombPlanZ::guide);
  }

 private:
  engine::Task Fuse();
  engine::TaskHandle fuse_;
  bool burning_ = false;
};
