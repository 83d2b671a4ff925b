#pragma once
// Base of the collision shapes on an object. A collider sits at its object's transform, offset
// by `center` (in the object's local space) and sized by the object's lossy scale; queries and
// trigger calls see its object's tag and layer. Colliders of an object with a Rigidbody, or of
// its children without a body of their own, belong to that body.
//
// A collider is a view: while it is enabled, the physics world keeps its Bullet record (shape,
// collision object, place in a body) under the key the collider holds.
//
// Fields are properties: changing one while running rebuilds the shape at once.
#include <cstdint>
#include <memory>

#include "engine/content/reflector.h"
#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Physics;
class Rigidbody;
struct Mesh;

// A collider's geometry at a scale, for the physics world to build its shape from.
struct ColliderShape {
  enum class Kind : uint8_t { None, Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::None;  // None: nothing to hit
  Vector3 halfExtents{0, 0, 0};
  float radius = 0;   // sphere and capsule
  float segment = 0;  // capsule: between the centres of its end spheres
  int axis = 1;       // capsule: 0 x, 1 y, 2 z
  std::shared_ptr<const Mesh> mesh = nullptr;
  Vector3 scale{1, 1, 1};  // mesh
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  // A CharacterController's capsule: upright, and moved only by its Move.
  bool isController() const { return isController_; }

  // The body this collider moves with, if any.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider; an empty box at the object while it is disabled.
  Bounds bounds() const;

  // The geometry at the object's (absolute) lossy scale.
  virtual ColliderShape Shape(const Vector3& scale) const = 0;
  // Its record's key in the physics world; empty while disabled.
  HandleId physicsKey() const { return key_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<Collider>& r) {
    r.Field("isTrigger", &Collider::isTrigger_).Field("center", &Collider::center_);
  }

 protected:
  // A field that shapes the collider changed.
  void ShapeChanged();
  Physics* physics() const { return physics_; }

  Vector3 center_{0, 0, 0};
  bool isController_ = false;

 private:
  bool isTrigger_ = false;
  Physics* physics_ = nullptr;  // while enabled
  HandleId key_;
};

}  // namespace engine
