/*
 * Checks how the camera converts between world, viewport and screen space, and which camera counts
 * as the main one. The tests take a camera from the shared fixture, place it, and compare its
 * answers with hand-worked numbers or with the inverse conversion. The expected values rest on an
 * 800 by 600 screen whose y grows upwards from the bottom-left corner, with z holding the distance
 * along the view direction.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/render_test.h"

namespace engine::test {
namespace {

using CameraTest = RenderTest;

void ExpectNear(const Vector3& a, const Vector3& b, float eps, const char* what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST_F(CameraTest, ProjectsOntoTheScreenWithDepthAsDistance) {
  Camera* cam = Make<Camera>("Cam");
  // The camera keeps its default view here, so the expected edges hold only for a vertical field
  // of view of 60 degrees, half of it on either side of the axis. At depth 10 the top edge lies at
  // 10 * 0.577 = 5.77.
  const float tanHalf = std::tan(30 * math::kDeg2Rad);
  const float aspect = 800.0f / 600.0f;
  struct Case {
    Vector3 world;
    Vector3 screen;
  } cases[] = {
      {{0, 0, 10}, {400, 300, 10}},
      {{0, 10 * tanHalf, 10}, {400, 600, 10}},                 // top edge
      {{-10 * tanHalf * aspect, 0, 10}, {0, 300, 10}},         // left edge
      {{2 * tanHalf * aspect, -2 * tanHalf, 2}, {800, 0, 2}},  // bottom-right corner
  };
  for (const Case& c : cases) ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f, "");
  // Only the sign of z is checked, as that is how a caller tells a point behind the camera from
  // one in front.
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -4}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, ScreenPointsAndRaysRoundTripForAMovedCamera) {
  Camera* cam = Make<Camera>("Cam");
  cam->fieldOfView = 45;
  cam->transform().SetPosition({1, 2, -5});
  cam->transform().SetEulerAngles({15, 30, 0});
  const Vector3 eye = cam->transform().position();
  const Vector3 forward = cam->transform().forward();

  const Vector3 points[] = {{0, 0, 0}, {3, -1, 4}, {-2, 5, 10}, {1.5f, 2, 0.5f}, {20, 0, 30}};
  for (const Vector3& p : points) {
    const Vector3 screen = cam->WorldToScreenPoint(p);
    // Depth is measured along the view direction, not as the straight distance from the eye, so a
    // point off to the side has a z smaller than its distance.
    EXPECT_NEAR(screen.z, glm::dot(p - eye, forward), 1e-3f);
    ExpectNear(cam->ScreenToWorldPoint(screen), p, 1e-3f, "screen to world");

    const Ray ray = cam->ScreenPointToRay(screen);
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    // The ray starts on the near plane rather than at the eye, so its origin has a depth of
    // nearClipPlane whatever the pixel.
    EXPECT_NEAR(glm::dot(ray.origin - eye, forward), cam->nearClipPlane, 1e-4f)
        << "on the near plane";
    const Vector3 toPoint = p - ray.origin;
    // The direction has unit length, so this dot product is the distance along the ray to the spot
    // closest to p. If the ray is right, that spot is p itself.
    const float along = glm::dot(toPoint, ray.direction);
    EXPECT_GT(along, 0);
    ExpectNear(ray.GetPoint(along), p, 2e-3f, "the ray passes through the point");
  }
  ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 7}), eye + forward * 7.0f, 1e-4f, "centre");
}

TEST_F(CameraTest, ProjectionMatchesWorldToScreenPoint) {
  Camera* cam = Make<Camera>("Cam");
  cam->transform().SetPosition({0, 1, -3});
  cam->transform().SetEulerAngles({10, -20, 0});
  const Vector3 p(0.5f, 0.2f, 2);
  const Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(p, 1);
  const Vector3 screen = cam->WorldToScreenPoint(p);
  // Dividing by w gives -1 to 1, and halving and adding 0.5 gives 0 to 1 across the screen, so a
  // value of 0 lands at pixel 400.
  EXPECT_NEAR((clip.x / clip.w * 0.5f + 0.5f) * 800, screen.x, 1e-2f);
  EXPECT_NEAR((clip.y / clip.w * 0.5f + 0.5f) * 600, screen.y, 1e-2f);
  EXPECT_GT(clip.z / clip.w, -1);
  EXPECT_LT(clip.z / clip.w, 1);
}

TEST_F(CameraTest, AnOrthographicViewKeepsItsSizeAtEveryDistance) {
  Camera* cam = Make<Camera>("Cam");
  cam->orthographic = true;
  cam->orthographicSize = 3;
  cam->transform().SetPosition({1, 0, -5});
  // The orthographic size is half the height, so half the width is 3 * 4 / 3 = 4. A point 2 to the
  // right of the camera lands at 400 + 2 / 4 * 400 = 600.
  const float halfWidth = 3 * 800.0f / 600.0f;
  struct Case {
    Vector3 world;
    Vector3 screen;
  } cases[] = {
      {{1, 0, 10}, {400, 300, 15}},
      {{1, 3, 1}, {400, 600, 6}},                        // top edge, near
      {{1 - halfWidth, -3, 100}, {0, 0, 105}},           // bottom-left, far
      {{1 + halfWidth / 2, 1.5f, 40}, {600, 450, 45}},   // no shrinking with distance
  };
  for (const Case& c : cases) {
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f, "to screen");
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, 1e-2f, "back to the world");
  }
  // The pixel is off centre on purpose: a perspective ray would lean outwards there, and only an
  // orthographic one stays parallel to the view direction.
  const Ray ray = cam->ScreenPointToRay({600, 450, 0});
  ExpectNear(ray.direction, cam->transform().forward(), 1e-5f, "parallel rays");
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  Make<Camera>("Untagged");
  EXPECT_EQ(Camera::main(), nullptr);

  // Both unusable cameras are tagged and made before the usable ones, so a search that ignored the
  // active or enabled state would return one of them instead of first.
  Camera* hidden = Make<Camera>("Hidden");
  hidden->gameObject().SetTag("MainCamera");
  hidden->gameObject().SetActive(false);
  Camera* off = Make<Camera>("Off");
  off->gameObject().SetTag("MainCamera");
  off->SetEnabled(false);
  Camera* first = Make<Camera>("First");
  first->gameObject().SetTag("MainCamera");
  Camera* second = Make<Camera>("Second");
  second->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), first);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  GameObject::Destroy(&second->gameObject());
  // The result is checked after a frame has been stepped, once the destroyed object is gone. By
  // then the remaining tagged cameras are disabled or on an inactive object, so there is no main
  // camera.
  engine.Step(0.02);
  EXPECT_EQ(Camera::main(), nullptr);
  hidden->gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), hidden);
}

}  // namespace
}  // namespace engine::test
