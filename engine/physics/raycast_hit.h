#pragma once
// What a ray, sphere or capsule cast found.
#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  // Along the cast direction: from the origin to the point for rays, how far the shape
  // travelled for sphere and capsule casts.
  float distance = 0;
  // Valid for this frame; empty when nothing was hit.
  Collider* collider = nullptr;

  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
