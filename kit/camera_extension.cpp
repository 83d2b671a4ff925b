/*
 * Compares screen shapes and turns the difference into a scale factor.
 */
#include "kit/camera_extension.h"

#include "engine/render/camera.h"

namespace KeltoExtension::CameraExtension {

engine::Vector2 GetSize(const engine::Camera& camera) {
  const float height = camera.orthographicSize * 2;
  return {height * engine::Camera::screenAspect(), height};
}

float GetCurrentRatio() { return engine::Camera::screenAspect(); }

float GetDefaultRatio(engine::Vector2 screen) {
  // A screen without height counts as square, which avoids dividing by zero.
  return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

float GetSizeRatioByScreen(AutoSizeMatchType match, engine::Vector2 screen) {
  // On a 2400 x 1080 screen against the default, Width gives 1.25 and Height 0.8.
  const float ratio = GetCurrentRatio() / GetDefaultRatio(screen);
  return match == AutoSizeMatchType::Width ? ratio : 1 / ratio;
}

}  // namespace KeltoExtension::CameraExtension
