#pragma once
// Registers the camera rig's components with the content registry.
namespace engine {

void RegisterCameraTypes();

}  // namespace engine
