#pragma once
// What a ray, sphere or capsule cast or an overlap looks at: the layers it sees, whether it sees
// trigger volumes, and what it passes over, such as the caster's own colliders.
//
//   physics.SphereCast(from, 0.2f, dir, hit, 5,
//                      {.triggers = QueryTriggerInteraction::Ignore, .ignoreHierarchy = &self});
namespace engine {

class Collider;
class Transform;

enum class QueryTriggerInteraction {
  UseGlobal,  // Physics::queriesHitTriggers()
  Ignore,
  Collide,
};

struct QueryFilter {
  int layerMask = -1;  // a bit per layer; every layer by default
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
  // Never hit: this collider, and every collider on this transform or below it.
  const Collider* ignoreCollider = nullptr;
  const Transform* ignoreHierarchy = nullptr;
};

}  // namespace engine
