#pragma once
// A turret's pooled bullet: flies straight to its target, lingers, and goes back to its pool.
#include "engine/content/reflector.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "kit/recyclable_object.h"

class BasicBulletZoo : public KeltoExtension::RecyclableObject {
 public:
  float speed = 20;
  float timeRecyle = 0.5f;
  engine::Tween moveTween;

  void Move(const engine::Vector3& target);

  void OnRecycled() override { moveTween.Kill(); }
  void OnDestroy() override { moveTween.Kill(); }

  static void Reflect(engine::Reflector<BasicBulletZoo>& r);
};
