#pragma once
// The polar bear that blocks the way until its bowl is filled: then it walks to the bowl, turns
// happy and stops blocking. It walks on the level only: its eating point sits at its own height.
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/player/graphic/character_animator_z.h"

class IceBearMove : public engine::Component {
 public:
  engine::Ref<CharacterAnimatorZ> animatorZ;
  engine::Ref<engine::Transform> eatingPoint;
  float moveSpeed = 2;
  float rotationSpeed = 5;
  engine::Ref<engine::Collider> block;
  engine::AudioClip* animalSound = nullptr;

  bool IsMoving() const { return moving_; }
  void MoveToEatingPoint();

  void Update() override;

  static void Reflect(engine::Reflector<IceBearMove>& r);

 private:
  bool moving_ = false;
};
