#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_types.h"
#include "engine/ui/draw_list.h"
#include "tests/engine/render/offscreen_gl.h"
#include "tests/support/allocation_counter.h"

namespace engine::test {
namespace {

constexpr int kW = 128, kH = 96;

struct Pixel {
  int r, g, b;
};
Pixel At(const std::vector<uint8_t>& rgba, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(yFromTop) * kW + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2]};
}
std::string Show(Pixel p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

ui::DrawCommand Rect(float x0, float y0, float x1, float y1, Color c, std::string_view texture) {
  ui::DrawCommand cmd;
  cmd.corners[0] = {x0, y0};
  cmd.corners[1] = {x0, y1};
  cmd.corners[2] = {x1, y1};
  cmd.corners[3] = {x1, y0};
  cmd.color = c;
  cmd.texture = texture;
  return cmd;
}

class GlRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!gl.ok()) GTEST_SKIP() << "no off-screen OpenGL here (" << gl.why() << "); skipping";
    root = std::filesystem::temp_directory_path() / ("render_gl_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Textures");
    // Rows top first: red, green over blue, white.
    const std::vector<uint8_t> checker = {255, 0, 0,   255, 0,   255, 0,   255,
                                          0,   0, 255, 255, 255, 255, 255, 255};
    ASSERT_TRUE(WritePng((root / "Textures/checker.png").string(), 2, 2, checker));
    RegisterRenderTypes();
    engine = std::make_unique<Engine>();
    engine->Get<Content>().SetRoot(root.string());
    engine->scenes().CreateScene("Test");
    Log::Get().Clear();
  }
  void TearDown() override {
    RenderSettings::Reset();
    engine.reset();
    if (!root.empty()) std::filesystem::remove_all(root);
  }

  OffscreenGl gl{kW, kH};
  std::filesystem::path root;
  std::unique_ptr<Engine> engine;
};

TEST_F(GlRendererTest, DrawsMeshesSkyAndUiIntoTheFramebuffer) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 0, -5});
  camObject->AddComponent<Camera>();
  GameObject::Create("Sun")->AddComponent<Light>()->shadows = LightShadows::Soft;

  Material sky("Skybox");
  sky.SetColor("_TopColor", {0, 0, 1, 1});
  sky.SetColor("_HorizonColor", {0, 1, 0, 1});
  sky.SetColor("_BottomColor", {1, 0, 0, 1});
  RenderSettings::skybox = &sky;

  Material red("Unlit");
  red.SetColor({1, 0, 0, 1});
  auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
  box->SetMesh("Primitives/Box");
  box->SetSharedMaterial(&red);
  // One-sided: seen only if the front faces are the ones kept.
  Material green("Unlit");
  green.SetColor({0, 1, 0, 1});
  auto* quad = GameObject::Create("Quad")->AddComponent<MeshRenderer>();
  quad->SetMesh("Primitives/Quad");
  quad->SetSharedMaterial(&green);
  quad->transform().SetPosition({2, 0, 0});

  GlRenderer& renderer = engine->Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  renderer.SetUiSource([](Engine&, glm::vec2 size, ui::DrawList& out) {
    EXPECT_EQ(size, glm::vec2(kW, kH));
    out.commands.push_back(Rect(0, 0, 20, 20, {1, 1, 0, 1}, ""));
    out.commands.push_back(Rect(108, 0, 128, 20, Color::White(), "Textures/checker.png"));
    ui::DrawCommand text = Rect(40, 0, 88, 24, Color::White(), "");
    text.kind = ui::DrawCommand::Kind::Text;
    text.text = "HH";
    text.fontSize = 20;
    text.alignment = ui::TextAnchor::MiddleCenter;
    out.commands.push_back(text);
  });
  engine->Step(0.02);
  const std::vector<uint8_t> pixels = renderer.ReadPixels();
  ASSERT_EQ(pixels.size(), static_cast<size_t>(kW * kH * 4));

  const Pixel centre = At(pixels, 64, 48);
  EXPECT_TRUE(centre.r > 240 && centre.g < 10 && centre.b < 10) << "box " << Show(centre);
  const Pixel side = At(pixels, 97, 48);
  EXPECT_TRUE(side.g > 240 && side.r < 10) << "quad " << Show(side);
  const Pixel top = At(pixels, 5, 2), bottom = At(pixels, 30, 93), horizon = At(pixels, 30, 48);
  EXPECT_TRUE(top.b > 100 && top.r < 10) << "sky above " << Show(top);
  EXPECT_TRUE(horizon.g > 240 && horizon.b < 20) << "horizon " << Show(horizon);
  EXPECT_TRUE(bottom.r > 60 && bottom.b < 10) << "sky below " << Show(bottom);

  const Pixel yellow = At(pixels, 10, 85);
  EXPECT_TRUE(yellow.r > 250 && yellow.g > 250 && yellow.b < 5) << "UI quad " << Show(yellow);
  // The picture's bottom-left texel is blue: rows were not turned upside down.
  const Pixel texel = At(pixels, 109, 94);
  EXPECT_TRUE(texel.b > 240 && texel.r < 10 && texel.g < 10) << "UI texture " << Show(texel);
  int textPixels = 0;
  for (int y = 72; y < 96; ++y)
    for (int x = 40; x < 88; ++x) textPixels += At(pixels, x, y).b > 200 ? 1 : 0;
  EXPECT_GT(textPixels, 20) << "the text drew white over the reddish sky";

  EXPECT_GE(renderer.stats().drawCalls, 5);
  EXPECT_GE(renderer.stats().triangles, 12 + 2 + 1);
  EXPECT_GT(renderer.stats().cpuMs, 0);
  EXPECT_FALSE(Log::Get().Contains("GL error"));
  EXPECT_FALSE(Log::Get().Contains("cannot read the texture"));

  const std::string shot = (root / "shot.png").string();
  ASSERT_TRUE(WritePng(shot, kW, kH, pixels));
  Image read;
  ASSERT_TRUE(LoadImage(shot, read));
  EXPECT_EQ(read.width, kW);
  EXPECT_EQ(read.rgba, pixels);
}

TEST_F(GlRendererTest, SteadyFramesAllocateNothingAndMissingTexturesLogOnce) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 1, -6});
  camObject->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  GameObject::Create("Sun")->AddComponent<Light>()->shadows = LightShadows::Hard;
  RenderSettings::fog = true;

  Material lost("Standard");
  lost.SetMainTexture("Textures/nowhere.png");
  Material glass("Transparent");
  for (int i = 0; i < 20; ++i) {
    auto* r = GameObject::Create("Box")->AddComponent<MeshRenderer>();
    r->SetMesh(i % 2 ? "Primitives/Sphere" : "Primitives/Box");
    r->SetSharedMaterial(i % 3 ? &lost : &glass);
    r->transform().SetPosition({static_cast<float>(i % 5) - 2, 0, static_cast<float>(i / 5)});
  }
  GlRenderer& renderer = engine->Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  renderer.SetUiSource([](Engine&, glm::vec2, ui::DrawList& out) {
    out.commands.push_back(Rect(0, 0, 50, 50, {1, 1, 1, 0.5f}, "Textures/checker.png"));
    ui::DrawCommand text = Rect(0, 50, 128, 96, Color::White(), "");
    text.kind = ui::DrawCommand::Kind::Text;
    text.text = "Score 120 \xE2\x98\x85";
    out.commands.push_back(text);
  });
  for (int i = 0; i < 3; ++i) renderer.Render();
  const long before = parkour::testing::AllocationCount();
  for (int i = 0; i < 5; ++i) renderer.Render();
  EXPECT_EQ(parkour::testing::AllocationCount(), before);
  EXPECT_EQ(Log::Get().Count("cannot read the texture"), 1u);
  EXPECT_FALSE(Log::Get().Contains("GL error"));
}

}  // namespace
}  // namespace engine::test
