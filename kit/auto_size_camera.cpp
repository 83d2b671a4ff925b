/*
 * Multiplies both view sizes of the camera by one screen ratio.
 */
#include "kit/auto_size_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace KeltoExtension {

void AutoSizeCamera::Awake() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  const float ratio = CameraExtension::GetSizeRatioByScreen(matchType);
  // Scaled in place, so a second run would apply the ratio again.
  camera->orthographicSize *= ratio;
  camera->fieldOfView *= ratio;
}

}  // namespace KeltoExtension
