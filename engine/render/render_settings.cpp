#include "engine/render/render_settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/content/field_reader.h"
#include "engine/content/read_context.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"

namespace engine {

void RenderSettings::Reset() {
  ambientLight = {0.21f, 0.23f, 0.26f, 1};
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1};
  fogMode = FogMode::ExponentialSquared;
  fogDensity = 0.01f;
  fogStartDistance = 0;
  fogEndDistance = 300;
  skybox = nullptr;
}

void RenderSettings::Apply(std::string_view sceneName) {
  Content& content = Content::Get();
  const std::string path = "Scenes/" + std::string(sceneName);
  const std::string file = content.FilePath(path);
  const nlohmann::json& settings = content.SceneSettings(sceneName);
  ReadContext ctx(content, path, file, nullptr, nullptr);
  ReadContext::Segment inSettings(ctx, "settings");

  Reset();
  const auto read = [&](std::string_view key, auto& out) {
    if (const nlohmann::json* value = JsonMember(settings, key)) {
      ReadContext::Segment s(ctx, key);
      ReadValue(out, *value, ctx);
    }
  };
  read("ambientLight", ambientLight);
  read("fog", fog);
  read("fogColor", fogColor);
  read("fogMode", fogMode);
  read("fogDensity", fogDensity);
  read("fogStartDistance", fogStartDistance);
  read("fogEndDistance", fogEndDistance);
  read("skybox", skybox);
}

SceneRenderSettings::SceneRenderSettings(Engine& engine) {
  // Made after the first scene loaded: that scene's settings still count.
  if (Content* content = engine.Find<Content>())
    if (Scene* scene = engine.scenes().activeScene())
      if (std::filesystem::exists(content->FilePath("Scenes/" + scene->name())))
        RenderSettings::Apply(scene->name());
  loaded_ = engine.scenes().sceneLoaded.Subscribe([&engine](Scene& scene) {
    // Scenes built by a loader of the caller's own have no file to read.
    if (engine.Find<Content>())
      RenderSettings::Apply(scene.name());
    else
      RenderSettings::Reset();
  });
}

// The sky material belongs to this engine's content.
SceneRenderSettings::~SceneRenderSettings() { RenderSettings::Reset(); }

}  // namespace engine
