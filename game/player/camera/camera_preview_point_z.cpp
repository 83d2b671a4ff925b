/*
 * On start, makes its own transform the camera rig's follow target; without a rig it only logs.
 */
#include "game/player/camera/camera_preview_point_z.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/player/camera/virtual_camera_controller_z.h"

void CameraPreviewPointZ::Start() {
  engine::Log::Info("Preview");
  if (VirtualCameraControllerZ* rig = VirtualCameraControllerZ::Ins())
    rig->SetCameraFollow(&transform(), false);
}
