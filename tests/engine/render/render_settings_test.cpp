/*
 * Checks that loading a scene fills the engine's render settings from the scene file, falls back
 * to defaults for what the file leaves out, and reports bad values by file and key. The settings
 * live in the render scene and outlast each load, so a value changed by game code must not leak
 * into the next scene. A scene's sun is different: it is applied to the main directional light,
 * and stays there when a later scene names none.
 */
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/content/content_error.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "tests/engine/render/render_test.h"

namespace engine::test {
namespace {

class RenderSettingsTest : public RenderTest {
 protected:
  // Fetched before any test loads a scene, since the tests rely on it to apply each scene's
  // settings.
  RenderSettingsTest() { engine.Get<SceneRenderSettings>(); }
};

TEST_F(RenderSettingsTest, EachSceneLoadReadsItsSettingsAndResetsTheRest) {
  // A reference to the live settings, so the checks after later loads see new values without
  // fetching it again.
  const RenderSettings& look = engine.Get<RenderScene>().settings;
  engine.scenes().LoadScene("Foggy");
  EXPECT_TRUE(look.fog);
  EXPECT_EQ(look.fogMode, FogMode::Linear);
  // 0x33 is 51, and 51 / 255 is 0.2.
  EXPECT_NEAR(look.ambientLight.r, 0x33 / 255.0f, 1e-5f);
  EXPECT_EQ(look.fogColor, Color(0.7f, 0.8f, 0.9f, 1));
  EXPECT_FLOAT_EQ(look.fogDensity, 0.05f);
  EXPECT_FLOAT_EQ(look.fogStartDistance, 20);
  EXPECT_FLOAT_EQ(look.fogEndDistance, 120);
  ASSERT_NE(look.skybox, nullptr);
  EXPECT_EQ(look.skybox, content.Load<Material>("Materials/Sky"));

  // Game code changes them at run time; the next load starts over.
  engine.Get<RenderScene>().settings.fogColor = Color::Black();
  EXPECT_EQ(look.fogColor, Color::Black());
  auto op = engine.scenes().LoadSceneAsync("Plain");
  // The asynchronous load needs the engine to step; two steps must be enough to finish it.
  engine.Step(0.02);
  engine.Step(0.02);
  ASSERT_TRUE(op->isDone);
  EXPECT_FALSE(look.fog);
  EXPECT_EQ(look.skybox, nullptr);
  EXPECT_EQ(look.fogColor, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(RenderSettingsTest, ABadValueNamesTheSceneFileAndKey) {
  for (const auto& [scene, pointer] : {std::pair{"BadFog", "/settings/fogMode"},
                                       std::pair{"BadSun", "/settings/sun/intensity"}}) {
    try {
      engine.scenes().LoadScene(scene);
      ADD_FAILURE() << scene << " loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(e.file().find(std::string("Scenes/") + scene + ".json"), std::string::npos);
      EXPECT_EQ(e.pointer(), pointer);
    }
  }
}

// The theme's sun turns the main light, wherever it lives; a scene without one leaves it be.
TEST_F(RenderSettingsTest, ASceneSunTurnsTheMainLightAndLaterScenesKeepIt) {
  engine.scenes().LoadScene("Sunny");
  Light* sun = Light::mainDirectional(engine.Get<RenderScene>());
  ASSERT_NE(sun, nullptr);
  const Vector3 forward = sun->transform().forward();
  // The expected direction is about (0, -0.34, -0.94): mostly towards -z and tilted 20 degrees
  // downwards.
  EXPECT_NEAR(forward.z, -std::cos(20 * math::kDeg2Rad), 1e-4f) << "the light faces the camera";
  EXPECT_NEAR(forward.y, -std::sin(20 * math::kDeg2Rad), 1e-4f);
  EXPECT_EQ(sun->color, Color(1, 0x80 / 255.0f, 0, 1));
  EXPECT_FLOAT_EQ(sun->intensity, 1.5f);

  // Keeps the light's object through the next load, so the pointer stays valid and the same light
  // can be checked again.
  GameObject::DontDestroyOnLoad(&sun->gameObject());
  engine.scenes().LoadScene("Plain");
  ASSERT_EQ(Light::mainDirectional(engine.Get<RenderScene>()), sun);
  EXPECT_FLOAT_EQ(sun->intensity, 1.5f);
}

}  // namespace
}  // namespace engine::test
