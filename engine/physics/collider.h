#pragma once
// Base of the collision shapes on an object. A collider sits at its object's transform, offset
// by `center` (in the object's local space) and sized by the object's lossy scale; queries and
// trigger calls see its object's tag and layer. Colliders of an object with a Rigidbody, or of
// its children without a body of their own, belong to that body.
//
// Fields are properties: changing one while running rebuilds the shape at once.
#include <memory>

#include "engine/content/reflector.h"
#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Physics;
class Rigidbody;
class Transform;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);

  // The body this collider moves with, if any.
  Rigidbody* attachedRigidbody() const { return body_; }
  // World-space box around the collider; an empty box at the object while it is disabled.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<Collider>& r) {
    r.Field("isTrigger", &Collider::isTrigger_).Field("center", &Collider::center_);
  }

 protected:
  // The shape at the object's (absolute) lossy scale; nullptr when there is nothing to hit.
  virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
  // Concave shapes keep an object of their own even on a body.
  virtual bool IsConvex() const { return true; }
  // A field that shapes the collider changed.
  void ShapeChanged();
  // The physics it is registered with, if any.
  Physics* physics() const { return physics_; }

 private:
  friend class Physics;
  friend class Rigidbody;
  friend class CharacterController;

  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};

  // Physics state, set while the collider is registered with a Physics.
  Physics* physics_ = nullptr;
  Rigidbody* body_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // absent for a child of a body's compound
  Transform* parent_ = nullptr;                // at registration, to notice a new parent
  Vector3 builtScale_{1, 1, 1};
  uint32_t syncedVersion_ = 0;
  int syncIndex_ = -1;   // in Physics::colliders_
  int moverIndex_ = -1;  // in Physics::movers_
  int childIndex_ = -1;  // in body_'s compound
  bool isController_ = false;
  bool fresh_ = true;  // registered since the last sync: a first change is placement, not motion
};

}  // namespace engine
