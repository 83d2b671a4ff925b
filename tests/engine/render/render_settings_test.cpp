#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "tests/engine/render/render_test.h"

namespace engine::test {
namespace {

class RenderSettingsTest : public RenderTest {
 protected:
  RenderSettingsTest() { engine.Get<SceneRenderSettings>(); }
};

TEST_F(RenderSettingsTest, EachSceneLoadReadsItsSettingsAndResetsTheRest) {
  const RenderSettings& look = engine.Get<RenderScene>().settings;
  engine.scenes().LoadScene("Foggy");
  EXPECT_TRUE(look.fog);
  EXPECT_EQ(look.fogMode, FogMode::Linear);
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
  engine.Step(0.02);
  engine.Step(0.02);
  ASSERT_TRUE(op->isDone);
  EXPECT_FALSE(look.fog);
  EXPECT_EQ(look.skybox, nullptr);
  EXPECT_EQ(look.fogColor, Color(0.5f, 0.5f, 0.5f, 1));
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
