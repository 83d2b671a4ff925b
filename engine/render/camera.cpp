/*
 * Turns world positions into viewport and screen positions and back, and builds the view and
 * projection matrices the renderer draws with. The outward path runs through the matrices, while
 * the way back rebuilds the point from the lens settings, so a change to one must be matched in
 * the other. The screen variants only scale by the current screen size and leave the work to the
 * viewport ones, where 0 to 1 spans the picture.
 */
#include "engine/render/camera.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* c : RenderScene::Get().cameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

float Camera::screenAspect() {
  // A screen without a size yet counts as one pixel, so the ratio stays finite and above zero.
  const Application& app = Application::Current();
  const int w = app.screenWidth > 0 ? app.screenWidth : 1;
  const int h = app.screenHeight > 0 ? app.screenHeight : 1;
  return static_cast<float>(w) / static_cast<float>(h);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect;
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(fieldOfView * math::kDeg2Rad, aspect, nearClipPlane, farClipPlane);
}

Matrix4 Camera::worldToCameraMatrix() const {
  // Scale is not part of a view: only position and rotation.
  const Matrix4 cameraToWorld = glm::translate(Matrix4(1.0f), transform().position()) *
                                glm::mat4_cast(transform().rotation());
  // The object looks along +z but GL's view space along -z, so z is flipped after the inverse: a
  // point 10 units ahead gets view z -10. The flip also reverses the winding of triangles, which
  // the renderer allows for when it picks front faces.
  return glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
  const Vector4 clip = projectionMatrix() * view;
  // In perspective w is the distance ahead, so a point in the camera's own plane would divide by
  // zero. Behind the camera w is negative: x and y come out mirrored, and callers must check for a
  // negative z.
  const float w = clip.w != 0 ? clip.w : 1e-6f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Application& app = Application::Current();
  return {v.x * static_cast<float>(app.screenWidth), v.y * static_cast<float>(app.screenHeight),
          v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float d = viewport.z;
  // Half the view's height at that distance.
  const float half =
      orthographic ? orthographicSize : d * std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  // No z flip here, as this is the object's own space with +z ahead. With a 60 degree view at
  // distance 10, half is about 5.77, so viewport y 1 lies 5.77 above the axis and y 0.5 on it.
  const Vector3 local((viewport.x * 2 - 1) * half * screenAspect(), (viewport.y * 2 - 1) * half,
                      d);
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Application& app = Application::Current();
  return ViewportToWorldPoint({screen.x / static_cast<float>(app.screenWidth),
                               screen.y / static_cast<float>(app.screenHeight), screen.z});
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // Joining a point on each clip plane serves both projections: the rays spread in perspective and
  // stay parallel when orthographic. The z passed in is ignored.
  const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, farClipPlane});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  const Application& app = Application::Current();
  return ViewportPointToRay({screen.x / static_cast<float>(app.screenWidth),
                             screen.y / static_cast<float>(app.screenHeight), 0});
}

void Camera::Reflect(Reflector<Camera>& r) {
  r.Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane);
  r.Field("backgroundColor", &Camera::backgroundColor)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("depth", &Camera::depth);
}

}  // namespace engine
