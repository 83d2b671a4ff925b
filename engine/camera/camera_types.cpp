/*
 * Enters the camera components in the type registry, each under a string equal to its class name;
 * renaming a class does not change the string it is registered under.
 */
#include "engine/camera/camera_types.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/type_registry.h"

namespace engine {

void RegisterCameraTypes() {
  TypeRegistry::RegisterComponent<VirtualCamera>("VirtualCamera");
  TypeRegistry::RegisterComponent<CameraCollider>("CameraCollider");
  TypeRegistry::RegisterComponent<CameraNoise>("CameraNoise");
  TypeRegistry::RegisterComponent<CameraBrain>("CameraBrain");
}

}  // namespace engine
