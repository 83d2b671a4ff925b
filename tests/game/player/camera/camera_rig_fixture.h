#pragma once
// The camera rig and a player's camera pivot built in code on a real engine stepped at 1/50 s,
// with the game's types registered, the repository's content as root and an in-memory store for
// the view, field-of-view and sensitivity settings. The stored view configurations: TPS keeps
// the camera 5 behind a pivot at (0, 1.5, 0), FPS 0 behind a pivot at (0, 1.7, 0.2).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/game_configs_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/stored_settings_keys_z.h"
#include "game/player/camera/rotator_z.h"
#include "game/player/camera/virtual_camera_controller_z.h"
#include "game/register_types.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/memory_analytics_service.h"

namespace camera_test {

inline std::string RepoContent() {
  if (const char* env = std::getenv("PARKOUR_CONTENT"); env && *env) return env;
  return CAMERA_CONTENT;
}

class RigTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  RigTest() {
    engine.SetStore(store.get());
    analytics = API::LogEvent::AnalyticsService::Install(
        std::make_unique<API::LogEvent::MemoryAnalyticsService>());
    engine.Get<engine::SceneRenderSettings>();
    RegisterAllTypes();
    engine.Get<engine::Content>().SetRoot(RepoContent());
    engine::Log::Get().Clear();
    configs.TPSConfigs.CameraDistance = 5;
    configs.TPSConfigs.CFTLocalPosition = {0, 1.5f, 0};
    configs.FPSConfigs.CameraDistance = 0;
    configs.FPSConfigs.CFTLocalPosition = {0, 1.7f, 0.2f};
  }
  ~RigTest() override { API::LogEvent::AnalyticsService::Uninstall(); }

  // Managers whose own start-up the camera does not need: awoken (so they answer Ins()) but
  // disabled before their first frame.
  void Managers() {
    engine::GameObject* go = engine::GameObject::Create("Managers");
    data = go->AddComponent<DataManagerZ>();
    data->SetEnabled(false);
    gameplay = go->AddComponent<GameplayManagerZ>();
    gameplay->configs = &configs;
    gameplay->SetEnabled(false);
  }

  // The rig: a main camera with its brain and `count` virtual cameras, each with a collision
  // and a noise stage.
  void Rig(int count = 2, float blendTime = 0.5f) {
    engine::GameObject* root = engine::GameObject::Create("CameraRig");
    root->SetActive(false);  // fields first, then its set-up
    engine::GameObject* main = engine::GameObject::Create("Main Camera", &root->transform());
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>();
    brain = main->AddComponent<engine::CameraBrain>();
    brain->defaultBlendTime = blendTime;
    rig = root->AddComponent<VirtualCameraControllerZ>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* go =
          engine::GameObject::Create("VirtualCamera " + std::to_string(i), &root->transform());
      auto* cam = go->AddComponent<engine::VirtualCamera>();
      go->AddComponent<engine::CameraCollider>();
      go->AddComponent<engine::CameraNoise>();
      rig->cameras.emplace_back(cam);
    }
    rig->minFOV = 40;
    rig->maxFOV = 80;
    root->SetActive(true);
  }

  // A character root with the camera pivot and its follow target.
  void Pivot() {
    character = engine::GameObject::Create("Character");
    engine::GameObject* go = engine::GameObject::Create("CameraPivot", &character->transform());
    rotator = go->AddComponent<RotatorZ>();
    engine::GameObject* target = engine::GameObject::Create("cft", &go->transform());
    rotator->cft = &target->transform();
    cft = &target->transform();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  engine::VirtualCamera* cam(size_t i) const { return rig->cameras.at(i).Get(); }

  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  API::LogEvent::MemoryAnalyticsService* analytics = nullptr;
  engine::Engine engine{engine::EngineConfig{kFrame, 1}};
  GameConfigsZ configs;
  DataManagerZ* data = nullptr;
  GameplayManagerZ* gameplay = nullptr;
  VirtualCameraControllerZ* rig = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::GameObject* character = nullptr;
  RotatorZ* rotator = nullptr;
  engine::Transform* cft = nullptr;
};

}  // namespace camera_test
