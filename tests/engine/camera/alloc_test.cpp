// Following, blending, shaking and collision casts must not touch the heap frame after frame.
// Its own binary: it links the counting operator new.
#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "tests/support/allocation_counter.h"

namespace engine {
namespace {

struct Orbit : Component {
  void Update() override { transform().Rotate({0, 2, 0}); }
};

TEST(CameraAllocTest, RigFramesAllocateNothing) {
  Engine engine;
  engine.Get<Physics>();
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({0, 0, -3});
  wall->AddComponent<BoxCollider>()->SetSize({10, 4, 0.5f});
  GameObject* target = GameObject::Create("Target");
  target->AddComponent<Orbit>();
  VirtualCamera* cams[2];
  for (auto*& cam : cams) {
    GameObject* go = GameObject::Create("Cam");
    cam = go->AddComponent<VirtualCamera>();
    cam->follow = &target->transform();
    cam->lookAt = &target->transform();
    go->AddComponent<CameraCollider>();
    go->AddComponent<CameraNoise>()->amplitudeGain = 2;
  }
  GameObject* main = GameObject::Create("Main Camera");
  main->AddComponent<Camera>();
  CameraBrain* brain = main->AddComponent<CameraBrain>();
  brain->defaultBlendTime = 0.3f;
  for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  for (int i = 0; i < 240; ++i) {
    // Blends too: switching is flipping enable flags on cameras already known.
    if (i % 40 == 0) {
      cams[0]->SetEnabled(!cams[0]->enabled());
    }
    engine.Step(1.0 / 60);
  }
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace engine
