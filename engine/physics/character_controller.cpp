/*
 * Holds a controller's settings within range and passes its motion to the physics world, whose
 * answer becomes the flags and velocity callers read.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace engine {

CharacterController::CharacterController() { isController_ = true; }
CharacterController::~CharacterController() = default;

ColliderShape CharacterController::Shape(const Vector3& scale) const {
  ColliderShape s{.kind = ColliderShape::Kind::Capsule};
  s.radius = std::max(radius_ * std::max(scale.x, scale.z), 1e-3f);
  s.segment = std::max(height_ * scale.y - 2 * s.radius, 0.0f);
  return s;
}

void CharacterController::SetRadius(float r) {
  radius_ = std::max(r, 0.0f);
  ShapeChanged();
}

void CharacterController::SetHeight(float h) {
  height_ = std::max(h, 0.0f);
  ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
  slopeLimit_ = std::clamp(degrees, 0.0f, 90.0f);
}

void CharacterController::SetSkinWidth(float w) { skinWidth_ = std::max(w, 1e-4f); }

CollisionFlags CharacterController::Move(const Vector3& motion) {
  Physics* physics = this->physics();
  // The stored flags and velocity are left alone here, so isGrounded can still be true.
  if (!isActiveAndEnabled() || !physics) return CollisionFlags::None;
  const std::optional<ControllerMove> move = physics->MoveController(*this, motion);
  // Without a result the previous flags stand, so a grounded controller stays grounded.
  if (!move) {
    velocity_ = Vector3(0);
    return collisionFlags_;
  }
  const double dt = gameObject().world().engine().clocks().deltaTime;
  collisionFlags_ = move->flags;
  // A paused frame has zero delta time and must not cause a division by zero.
  velocity_ = dt > 0 ? move->moved / static_cast<float>(dt) : Vector3(0);
  return collisionFlags_;
}

}  // namespace engine
