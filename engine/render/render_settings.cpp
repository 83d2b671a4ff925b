/*
 * Brings a scene's "settings" into the live look and pushes its sun onto a light.
 * SceneRenderSettings drives it: on construction it catches up with a scene that is already
 * active, then it subscribes to later loads. Both paths call Apply before ApplySun, because
 * ApplySun reads the sun that Apply has just stored. Everything works on the one RenderSettings
 * held by the engine's RenderScene.
 */
#include "engine/render/render_settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/content/field_reader.h"
#include "engine/content/read_context.h"
#include "engine/core/engine.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return RenderScene::Get().settings; }

void RenderSettings::Apply(Content& content, std::string_view sceneName) {
  const std::string path = "Scenes/" + std::string(sceneName);
  const std::string file = content.FilePath(path);
  const nlohmann::json& json = content.SceneSettings(sceneName);
  ReadContext ctx(content, path, file, nullptr, nullptr);
  ReadContext::Segment inSettings(ctx, "settings");

  // Read into a copy first, so a bad value leaves the previous look whole.
  RenderSettings next;
  // An absent key is skipped, so it takes the default held in `next` and not the previous scene's
  // value.
  const auto read = [&](std::string_view key, auto& out) {
    if (const nlohmann::json* value = JsonMember(json, key)) {
      ReadContext::Segment s(ctx, key);
      ReadValue(out, *value, ctx);
    }
  };
  read("ambientLight", next.ambientLight);
  read("fog", next.fog);
  read("fogColor", next.fogColor);
  read("fogMode", next.fogMode);
  read("fogDensity", next.fogDensity);
  read("fogStartDistance", next.fogStartDistance);
  read("fogEndDistance", next.fogEndDistance);
  read("skybox", next.skybox);
  if (const nlohmann::json* block = JsonMember(json, "sun")) {
    ReadContext::Segment s(ctx, "sun");
    if (!block->is_object()) ctx.Fail("expected an object of rotation, color and intensity");
    const auto field = [&](std::string_view key, auto& out) {
      if (const nlohmann::json* value = JsonMember(*block, key)) {
        ReadContext::Segment f(ctx, key);
        ReadValue(out, *value, ctx);
      }
    };
    // The block's presence alone sets this: an empty "sun": {} still turns the light to (50, -30,
    // 0), white, intensity 1.
    next.sun.set = true;
    field("rotation", next.sun.rotation);
    field("color", next.sun.color);
    field("intensity", next.sun.intensity);
  }
  *this = next;
}

void RenderSettings::ApplySun(RenderScene& scene) const {
  if (!sun.set) return;
  Light* light = Light::mainDirectional(scene);
  if (!light) return;
  light->transform().SetEulerAngles(sun.rotation);
  light->color = sun.color;
  light->intensity = sun.intensity;
}

SceneRenderSettings::SceneRenderSettings(Engine& engine) {
  RenderSettings& settings = engine.Get<RenderScene>().settings;
  // Made after the first scene loaded: that scene's settings still count.
  if (Content* content = engine.Find<Content>())
    if (Scene* scene = engine.scenes().activeScene())
      if (std::filesystem::exists(content->FilePath("Scenes/" + scene->name()))) {
        settings.Apply(*content, scene->name());
        settings.ApplySun(engine.Get<RenderScene>());
      }
  // The callback keeps references to the engine and to its RenderScene's settings, so both must
  // outlive the subscription in loaded_.
  loaded_ = engine.scenes().sceneLoaded.Subscribe([&engine, &settings](Scene& scene) {
    // Scenes built by a loader of the caller's own have no file to read.
    if (Content* content = engine.Find<Content>()) {
      settings.Apply(*content, scene.name());
      settings.ApplySun(engine.Get<RenderScene>());
    } else {
      // With no Content there is nothing to read, so the defaults come back and the last scene's
      // look does not carry over.
      settings.Reset();
    }
  });
}

}  // namespace engine
