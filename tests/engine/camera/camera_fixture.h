/*
 * Shared set-up for the camera tests. Each test gets its own engine and target object, then calls
 * the factories to add virtual cameras, a main camera with a brain, or box walls. Cameras from
 * Virtual follow and look at the same target, so moving the target drives them all.
 */
#pragma once
// A real engine stepped at 1/50 s with a target to follow and virtual cameras made in code.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "tests/support/vector_near.h"

namespace engine::test {

class CameraTest : public ::testing::Test {
 public:
  static constexpr double kStep = 0.02;

  // Declared before target: members are built in order, and GameObject::Create is handed no
  // engine, so this one has to exist by then.
  Engine engine{EngineConfig{kStep, 1}};
  GameObject* target = GameObject::Create("Target");

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kStep);
  }

  VirtualCamera* Virtual(const std::string& name, float distance = 5, float fov = 60) {
    GameObject* go = GameObject::Create(name);
    auto* cam = go->AddComponent<VirtualCamera>();
    cam->follow = &target->transform();
    cam->lookAt = &target->transform();
    cam->followDistance = distance;
    cam->fieldOfView = fov;
    return cam;
  }

  CameraBrain* Brain(float blendTime = 1) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->AddComponent<Camera>();
    auto* brain = go->AddComponent<CameraBrain>();
    brain->defaultBlendTime = blendTime;
    // Linear easing keeps blend progress proportional to elapsed time, which makes midpoints easy
    // to predict.
    brain->blendEase = Ease::Linear;
    return brain;
  }

  GameObject* Wall(Vector3 position, Vector3 size, int layer = 0) {
    GameObject* go = GameObject::Create("Wall");
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
};

// The relative rotation from a to b, reduced to its angle in degrees; glm::angle expects a unit
// quaternion, hence the normalize.
inline float AngleBetween(const Quaternion& a, const Quaternion& b) {
  return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

}  // namespace engine::test
