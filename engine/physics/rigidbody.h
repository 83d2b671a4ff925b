#pragma once
// A body the simulation moves (dynamic) or that code moves and others bump into (kinematic).
// The solid box, sphere and capsule colliders of its object, and of children without a body of
// their own, form its shape; its trigger and mesh colliders follow it. A dynamic body writes
// its pose back to the transform after each physics step; moving the transform by code
// teleports it.
//
// A view: while it is enabled, the physics world keeps its Bullet body and compound under the key
// it holds.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Physics;

enum class ForceMode {
  Force,           // mass x distance / time^2, over the next step
  Acceleration,    // distance / time^2, over the next step, whatever the mass
  Impulse,         // mass x distance / time, at once
  VelocityChange,  // distance / time, at once, whatever the mass
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  float mass() const { return mass_; }
  void SetMass(float m);
  // Unity-style damping: per second, 0 for none.
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool on);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vector3& w);
  // The pose of the last physics step (the transform's while the body is not simulated).
  Vector3 position() const;
  Quaternion rotation() const;

  // Does nothing on a kinematic body.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // Reached at the next physics step; a kinematic body sweeps there, pushing dynamic ones.
  // Nothing happens while the body is disabled.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // Its record's key in the physics world; empty while disabled.
  HandleId physicsKey() const { return key_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<Rigidbody>& r) {
    r.Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("freezeRotation", &Rigidbody::freezeRotation_);
  }

 private:
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  Vector3 velocity_{0, 0, 0};  // kept while the body is not simulated
  Vector3 angularVelocity_{0, 0, 0};

  Physics* physics_ = nullptr;  // while enabled
  HandleId key_;
};

}  // namespace engine
