/*
 * Makes the player's camera components known to the content registry, each under a string name
 * that here equals its class name. The engine's own camera types are registered first, so a single
 * call to this function covers the whole rig.
 */
#include "game/player/camera/camera_types_z.h"

#include "engine/camera/camera_types.h"
#include "engine/content/type_registry.h"
#include "game/player/camera/camera_preview_point_z.h"
#include "game/player/camera/camera_view_group_z.h"
#include "game/player/camera/camera_view_point_z.h"
#include "game/player/camera/follow_camera_object_z.h"
#include "game/player/camera/rotator_z.h"
#include "game/player/camera/view_point_hold.h"
#include "game/player/camera/virtual_camera_controller_z.h"

void RegisterPlayerCameraTypes() {
  using engine::TypeRegistry;
  // The rig's engine side comes with it: content that names one names the other.
  engine::RegisterCameraTypes();
  // The class and the string are paired by hand: renaming a class leaves the registered name as it
  // was, and a new component needs its own line here.
  TypeRegistry::RegisterComponent<VirtualCameraControllerZ>("VirtualCameraControllerZ");
  TypeRegistry::RegisterComponent<RotatorZ>("RotatorZ");
  TypeRegistry::RegisterComponent<CameraViewPointZ>("CameraViewPointZ");
  TypeRegistry::RegisterComponent<CameraViewGroupZ>("CameraViewGroupZ");
  TypeRegistry::RegisterComponent<CameraPreviewPointZ>("CameraPreviewPointZ");
  TypeRegistry::RegisterComponent<ViewPointHold>("ViewPointHold");
  TypeRegistry::RegisterComponent<FollowCameraObjectZ>("FollowCameraObjectZ");
}
