/*
 * Copies the main camera's rotation onto this object in LateUpdate, using the camera looked up in
 * Start.
 */
#include "game/player/camera/follow_camera_object_z.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void FollowCameraObjectZ::Start() { _camera = engine::Camera::main(); }

void FollowCameraObjectZ::LateUpdate() {
  if (const engine::Camera* cam = _camera.Get())
    transform().SetRotation(cam->transform().rotation());
}
