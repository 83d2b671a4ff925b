#pragma once

namespace engine {

// Registers the colliders, Rigidbody, CharacterController and PhysicsSettings for content.
void RegisterPhysicsTypes();

}  // namespace engine
