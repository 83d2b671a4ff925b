/*
 * Ties the physics components and settings to the type names that content files use, through one
 * function that hands each type to TypeRegistry.
 */
#include "engine/physics/physics_types.h"

#include "engine/content/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

// The strings are the names written in content, such as the "$type" of a settings asset, so
// renaming one breaks files that use it.
void RegisterPhysicsTypes() {
  TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
  TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
  TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider");
  TypeRegistry::RegisterComponent<MeshCollider>("MeshCollider");
  TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody");
  TypeRegistry::RegisterComponent<CharacterController>("CharacterController");
  // Neither component nor asset: it is the element type of PhysicsSettings::ignoredLayerPairs.
  TypeRegistry::RegisterStruct<LayerPair>("LayerPair");
  TypeRegistry::RegisterData<PhysicsSettings>("PhysicsSettings");
}

}  // namespace engine
