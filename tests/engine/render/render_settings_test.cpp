/*
 * Loads fixture scenes and checks the static RenderSettings fields each load leaves behind,
 * including the reset of values that a scene does not give and the error raised for a bad one.
 */
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/render/material.h"
#include "tests/engine/render/render_test.h"

namespace engine::test {
namespace {

class RenderSettingsTest : public RenderTest {
 protected:
  // The result is unused; the call is there to have the engine hold SceneRenderSettings before any
  // test loads a scene.
  RenderSettingsTest() { engine.Get<SceneRenderSettings>(); }
};

TEST_F(RenderSettingsTest, EachSceneLoadReadsItsSettingsAndResetsTheRest) {
  engine.scenes().LoadScene("Foggy");
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
  // The channel is a hex byte scaled to 0..1: 0x33 is 51, and 51 / 255 = 0.2.
  EXPECT_NEAR(RenderSettings::ambientLight.r, 0x33 / 255.0f, 1e-5f);
  EXPECT_EQ(RenderSettings::fogColor, Color(0.7f, 0.8f, 0.9f, 1));
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.05f);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 20);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 120);
  ASSERT_NE(RenderSettings::skybox, nullptr);
  EXPECT_EQ(RenderSettings::skybox, content.Load<Material>("Materials/Sky"));

  // Game code changes them at run time; the next load starts over.
  RenderSettings::fogColor = Color::Black();
  EXPECT_EQ(RenderSettings::fogColor, Color::Black());
  auto op = engine.scenes().LoadSceneAsync("Plain");
  // The asynchronous load advances with the engine's frames, and two steps must be enough to
  // finish it.
  engine.Step(0.02);
  engine.Step(0.02);
  ASSERT_TRUE(op->isDone);
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::skybox, nullptr);
  EXPECT_EQ(RenderSettings::fogColor, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(RenderSettingsTest, ABadValueNamesTheSceneFileAndKey) {
  try {
    engine.scenes().LoadScene("BadFog");
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_NE(e.file().find("Scenes/BadFog.json"), std::string::npos);
    EXPECT_EQ(e.pointer(), "/settings/fogMode");
  }
}

}  // namespace
}  // namespace engine::test
