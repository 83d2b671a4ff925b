#pragma once
// A camera looking along its object's forward (+z), perspective or orthographic. Screen points
// are pixels from the bottom-left corner of a screen of Application::screenWidth x screenHeight;
// their z is the distance in front of the camera.
#include <cstdint>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/render/render_scene.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor };

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units, when orthographic
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  float depth = -1;  // cameras draw in increasing depth

  // The current engine's first enabled camera on an active object tagged "MainCamera"; null
  // when there is none.
  static Camera* main();
  // The current engine's enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Camera*>& allCameras() { return RenderScene::Get().cameras(); }

  void OnEnable() override { RenderScene::Register(this, renderSlot_); }
  void OnDisable() override { RenderScene::Unregister(this, renderSlot_); }

  // Width over height of the current screen.
  static float screenAspect();
  Matrix4 projectionMatrix() const { return ProjectionMatrix(screenAspect()); }
  Matrix4 ProjectionMatrix(float aspect) const;
  // World to view space; view space looks down -z, as GL expects.
  Matrix4 worldToCameraMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  static void Reflect(Reflector<Camera>& r);

 private:
  RenderSlot renderSlot_;
};

}  // namespace engine
