/*
 * Draws small scenes with the real renderer into an off-screen 128 by 96 framebuffer, then judges
 * the pixels read back, the draw statistics and the log. The fixture owns the GL context, a
 * temporary content folder with two tiny textures, and an engine with an empty scene. A test
 * builds objects, sets the viewport and the UI source, renders, and reads the picture with its top
 * row first. Colours are picked so that one channel tells which part of the scene a pixel shows,
 * and thresholds leave room for shading and filtering.
 */
#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_effects.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_types.h"
#include "engine/ui/draw_list.h"
#include "tests/engine/render/offscreen_gl.h"
#include "tests/support/allocation_counter.h"

// Mesa's software rasteriser keeps worker threads alive until exit, and the leak checker's
// thread-stopping pass at exit crashes on them now and then. Memory errors are still caught;
// the renderer's allocations are checked for leaks by the steady-frame counter below.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace engine::test {
namespace {

// The aspect is 4 to 3. Pixel positions written out in the tests depend on this size, so changing
// it means working them out again.
constexpr int kW = 128, kH = 96;

struct Pixel {
  int r, g, b;
};
// Takes a row counted from the top and drops alpha. The row length is kW, so it works only on
// pictures of the full viewport size, and x and y must be inside it as nothing checks them. For x
// 64 and row 48 the index is (48 * 128 + 64) * 4 = 24832.
Pixel At(const std::vector<uint8_t>& rgba, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(yFromTop) * kW + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2]};
}
std::string Show(Pixel p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// Corners run bottom-left, top-left, top-right, bottom-right, in UI coordinates whose y grows
// upwards. A rectangle from y 0 to 20 therefore covers the last 20 rows of the picture, rows 76 to
// 95 as At counts them.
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
    // Skipping returns from here but TearDown still runs, with the engine null and root empty.
    // That is why TearDown tests root before it removes anything.
    if (!gl.ok()) GTEST_SKIP() << "no off-screen OpenGL here (" << gl.why() << "); skipping";
    // The process id keeps test processes running at the same time from sharing a folder and
    // deleting each other's files.
    root = std::filesystem::temp_directory_path() / ("render_gl_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Textures");
    // Rows top first: red, green over blue, white.
    const std::vector<uint8_t> checker = {255, 0, 0,   255, 0,   255, 0,   255,
                                          0,   0, 255, 255, 255, 255, 255, 255};
    ASSERT_TRUE(WritePng((root / "Textures/checker.png").string(), 2, 2, checker));
    std::vector<uint8_t> halves;
    // Each row has four red pixels and then four green ones, so one copy of the picture holds one
    // change from red to green. ColourTurns relies on this to count repeats.
    for (int i = 0; i < 64; ++i) halves.insert(halves.end(), {uint8_t(i % 8 < 4 ? 255 : 0),
                                                              uint8_t(i % 8 < 4 ? 0 : 255), 0, 255});
    ASSERT_TRUE(WritePng((root / "Textures/halves.png").string(), 8, 8, halves));
    RegisterRenderTypes();
    engine = std::make_unique<Engine>();
    engine->Get<Content>().SetRoot(root.string());
    engine->scenes().CreateScene("Test");
    // Tests look for error messages in the log, so whatever was logged during setup must not count
    // against them.
    Log::Get().Clear();
  }
  void TearDown() override {
    // The engine goes first, while the GL context it drew with still exists and the content folder
    // is still on disk.
    engine.reset();
    if (!root.empty()) std::filesystem::remove_all(root);
  }

  // Declared before the engine, so it is built earlier and destroyed later: members are destroyed
  // in reverse order.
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

  // Three pure colours, so the sky's upper part, horizon and lower part can each be told apart by
  // a single channel.
  Material sky(ShaderKind::Skybox);
  sky.SetColor("_TopColor", {0, 0, 1, 1});
  sky.SetColor("_HorizonColor", {0, 1, 0, 1});
  sky.SetColor("_BottomColor", {1, 0, 0, 1});
  engine->Get<RenderScene>().settings.skybox = &sky;

  Material red(ShaderKind::Unlit);
  red.SetColor({1, 0, 0, 1});
  auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
  box->SetMesh("Primitives/Box");
  box->SetSharedMaterial(&red);
  // One-sided: seen only if the front faces are the ones kept.
  Material green(ShaderKind::Unlit);
  green.SetColor({0, 1, 0, 1});
  auto* quad = GameObject::Create("Quad")->AddComponent<MeshRenderer>();
  quad->SetMesh("Primitives/Quad");
  quad->SetSharedMaterial(&green);
  // At distance 5 a 60 degree view is about 3.85 wide on each side, so x = 2 falls near column 64
  // + 2 / 3.85 * 64 = 97, the column sampled below.
  quad->transform().SetPosition({2, 0, 0});

  GlRenderer& renderer = engine->Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  renderer.SetUiSource([](Engine&, glm::vec2 size, ui::DrawList& out) {
    // The UI is laid out in the viewport's own size, so one UI unit is one pixel and the
    // rectangles below can be matched to pixel positions directly.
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
  // The columns avoid everything else in the picture: 5 and 30 are left of the box, and 30 also
  // runs between the yellow rectangle, which ends at 20, and the text, which starts at 40.
  const Pixel top = At(pixels, 5, 2), bottom = At(pixels, 30, 93), horizon = At(pixels, 30, 48);
  EXPECT_TRUE(top.b > 100 && top.r < 10) << "sky above " << Show(top);
  EXPECT_TRUE(horizon.g > 240 && horizon.b < 20) << "horizon " << Show(horizon);
  EXPECT_TRUE(bottom.r > 60 && bottom.b < 10) << "sky below " << Show(bottom);

  // Row 85 from the top lies about 10 units above the bottom edge, in the middle of the yellow
  // rectangle.
  const Pixel yellow = At(pixels, 10, 85);
  EXPECT_TRUE(yellow.r > 250 && yellow.g > 250 && yellow.b < 5) << "UI quad " << Show(yellow);
  // The picture's bottom-left texel is blue: rows were not turned upside down.
  const Pixel texel = At(pixels, 109, 94);
  EXPECT_TRUE(texel.b > 240 && texel.r < 10 && texel.g < 10) << "UI texture " << Show(texel);
  // Text is counted rather than sampled, since the exact glyph shapes do not matter. The sky
  // behind it has no blue, so a pixel with blue above 200 must come from a letter.
  int textPixels = 0;
  for (int y = 72; y < 96; ++y)
    for (int x = 40; x < 88; ++x) textPixels += At(pixels, x, y).b > 200 ? 1 : 0;
  EXPECT_GT(textPixels, 20) << "the text drew white over the reddish sky";

  EXPECT_GE(renderer.stats().drawCalls, 5);
  // Twelve triangles for the box, two for the quad and at least one for the sky. These are lower
  // bounds because shadows and UI may add more.
  EXPECT_GE(renderer.stats().triangles, 12 + 2 + 1);
  EXPECT_GT(renderer.stats().cpuMs, 0);
  EXPECT_FALSE(Log::Get().Contains("GL error"));
  EXPECT_FALSE(Log::Get().Contains("cannot read the texture"));

  // Writing and reading the picture back must give the same bytes, which also shows that both
  // image functions agree on the row order.
  const std::string shot = (root / "shot.png").string();
  ASSERT_TRUE(WritePng(shot, kW, kH, pixels));
  Image read;
  ASSERT_TRUE(LoadImage(shot, read));
  EXPECT_EQ(read.width, kW);
  EXPECT_EQ(read.rgba, pixels);
}

// Twenty objects mix two meshes and two materials, with shadows, fog, a textured UI rectangle and
// text, so that many of the renderer's paths run in the frames that are counted.
TEST_F(GlRendererTest, SteadyFramesAllocateNothingAndMissingTexturesLogOnce) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 1, -6});
  camObject->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  GameObject::Create("Sun")->AddComponent<Light>()->shadows = LightShadows::Hard;
  engine->Get<RenderScene>().settings.fog = true;

  Material lost(ShaderKind::Standard);
  // No such file is made by SetUp. Thirteen of the twenty objects use this material over eight
  // frames, yet the failure may be logged just once.
  lost.SetMainTexture("Textures/nowhere.png");
  Material glass(ShaderKind::Transparent);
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
  // The first frames may allocate while resources are loaded and buffers grow. Counting starts
  // only after them, and the UI source is part of what is counted.
  for (int i = 0; i < 3; ++i) renderer.Render();
  const long before = parkour::testing::AllocationCount();
  for (int i = 0; i < 5; ++i) renderer.Render();
  EXPECT_EQ(parkour::testing::AllocationCount(), before);
  EXPECT_EQ(Log::Get().Count("cannot read the texture"), 1u);
  EXPECT_FALSE(Log::Get().Contains("GL error"));
}

// A camera on a plain background looking along +z from z = -5, the screen as big as the target.
Camera* FlatCamera(Engine& engine, Color background) {
  // Tests turn world points into pixels through the camera, so its idea of the screen must have
  // the same shape as the viewport, or they would sample the wrong place.
  engine.application().screenWidth = kW;
  engine.application().screenHeight = kH;
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 0, -5});
  auto* cam = camObject->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = background;
  return cam;
}

TEST_F(GlRendererTest, LinesDrawAsRibbonsInTheirOwnSpaceWithTheirColours) {
  Camera* cam = FlatCamera(*engine, {0, 0, 0, 1});
  // The line runs from x = -2 to 2, so a sample at -1.6 is a tenth of the way along: about 230 red
  // and 26 blue if the colours blend evenly. The limits of 180 and 70 leave room around that.
  auto* world = GameObject::Create("World Line")->AddComponent<LineRenderer>();
  const Vector3 across[] = {{-2, 0, 0}, {2, 0, 0}};
  world->SetPositions(across);
  world->startWidth = world->endWidth = 0.3f;
  world->startColor = {1, 0, 0, 1};
  world->endColor = {0, 0, 1, 1};
  // A closed square in its object's space, above the first line.
  auto* square = GameObject::Create("Square")->AddComponent<LineRenderer>();
  const Vector3 corners[] = {{-1, -0.5f, 0}, {1, -0.5f, 0}, {1, 0.5f, 0}, {-1, 0.5f, 0}};
  square->SetPositions(corners);
  square->useWorldSpace = false;
  square->loop = true;
  square->startWidth = square->endWidth = 0.2f;
  square->startColor = square->endColor = {0, 1, 0, 1};
  // The object's offset moves the square's lower side from -0.5 to 0.7 and its upper side from 0.5
  // to 1.7, which are the heights sampled below.
  square->transform().SetPosition({0, 1.2f, 0});
  GlRenderer& renderer = engine->Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  renderer.SetUiSource([](Engine&, glm::vec2, ui::DrawList&) {});

  // Viewport y grows upwards while At counts rows from the top, hence 1 - v.y. The point must be
  // in view, because At does not check its arguments.
  const auto pixelOf = [&](const std::vector<uint8_t>& px, const Vector3& p) {
    const Vector3 v = cam->WorldToViewportPoint(p);
    return At(px, static_cast<int>(v.x * kW), static_cast<int>((1 - v.y) * kH));
  };
  renderer.Render();
  std::vector<uint8_t> px = renderer.ReadPixels();
  EXPECT_EQ(renderer.stats().drawCalls, 2) << "one draw a line";
  const Pixel left = pixelOf(px, {-1.6f, 0, 0}), right = pixelOf(px, {1.6f, 0, 0});
  EXPECT_TRUE(left.r > 180 && left.b < 70) << "red at the start " << Show(left);
  EXPECT_TRUE(right.b > 180 && right.r < 70) << "blue at the end " << Show(right);
  // The ribbon is 0.3 wide and so reaches only 0.15 to either side of its line. A point 0.4 below
  // it must still show the black background.
  const Pixel offLine = pixelOf(px, {0, -0.4f, 0});
  EXPECT_LT(offLine.r + offLine.g + offLine.b, 10) << "wider than its width " << Show(offLine);
  // Every side of the square, the closing one too.
  for (const Vector3& side : {Vector3(0, 0.7f, 0), Vector3(1, 1.2f, 0), Vector3(0, 1.7f, 0),
                              Vector3(-1, 1.2f, 0)}) {
    const Pixel p = pixelOf(px, side);
    EXPECT_TRUE(p.g > 200 && p.r < 30) << "square side at y " << side.y << Show(p);
  }

  // Both objects move, but only the square may follow: its points are in object space, so its
  // upper side goes to -1.2 + 0.5 = -0.7. The other line's points are in world space and must stay
  // at y = 0 although its object is now at 5.
  square->transform().SetPosition({0, -1.2f, 0});
  world->transform().SetPosition({0, 5, 0});
  renderer.Render();
  px = renderer.ReadPixels();
  EXPECT_GT(pixelOf(px, {0, -0.7f, 0}).g, 200) << "the square moved with its object";
  EXPECT_LT(pixelOf(px, {0, 1.7f, 0}).g, 10) << "and left its old place";
  EXPECT_GT(pixelOf(px, {-1.6f, 0, 0}).r, 180) << "world points ignore their object";
  EXPECT_FALSE(Log::Get().Contains("GL error"));
}

// Each frame's picture and what it cost, for the screen effects below.
struct Frame {
  // Held by value, so a frame can still be compared after later renders.
  std::vector<uint8_t> pixels;
  RenderStats stats;
};

TEST_F(GlRendererTest, ScreenEffectsCostNothingWhileOffAndLeaveTheUiAlone) {
  FlatCamera(*engine, {0.5f, 0.5f, 0.5f, 1});
  Material white(ShaderKind::Unlit);
  auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
  box->SetMesh("Primitives/Box");
  box->SetSharedMaterial(&white);
  GlRenderer& renderer = engine->Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  renderer.SetUiSource([](Engine&, glm::vec2, ui::DrawList& out) {
    out.commands.push_back(Rect(0, 0, 12, 12, {1, 1, 0, 1}, ""));
  });
  const auto frame = [&] {
    renderer.Render();
    return Frame{renderer.ReadPixels(), renderer.stats()};
  };
  // The baseline is taken before any effect component exists, so the next frame shows what merely
  // adding them costs.
  const Frame plain = frame();

  GameObject* camObject = &Camera::main()->gameObject();
  auto* post = camObject->AddComponent<PostEffects>();
  GameObject* waterObject = GameObject::Create("Water Effect");
  auto* water = waterObject->AddComponent<WaterScreenEffect>();
  // The water effect is switched off through its object, while the post effects rely on their own
  // flags being false at first. Both ways of being off must leave no screen pass.
  waterObject->SetActive(false);
  const Frame off = frame();
  EXPECT_EQ(off.stats.screenPasses, 0);
  EXPECT_EQ(off.stats.drawCalls, plain.stats.drawCalls);
  EXPECT_TRUE(off.pixels == plain.pixels) << "effects that are off change nothing";

  // The top-right corner is plain grey background, far from the box and from the UI rectangle at
  // the bottom left, so only the vignette can darken it.
  const Pixel plainCorner = At(plain.pixels, kW - 1, 0), plainCentre = At(plain.pixels, 64, 48);
  post->vignette = true;
  const Frame vignette = frame();
  EXPECT_EQ(vignette.stats.screenPasses, 1);
  EXPECT_EQ(vignette.stats.drawCalls, plain.stats.drawCalls + 1);
  EXPECT_LT(At(vignette.pixels, kW - 1, 0).r + 40, plainCorner.r) << "a dark corner";
  EXPECT_NEAR(At(vignette.pixels, 64, 48).r, plainCentre.r, 2) << "an untouched centre";

  // The box's edge is sharp: grey (128) or white. Blurred, it runs through the values between.
  const auto between = [](const std::vector<uint8_t>& px) {
    int n = 0;
    for (int y = 20; y < kH; ++y)
      for (int x = 0; x < kW; ++x) n += At(px, x, y).r > 140 && At(px, x, y).r < 240 ? 1 : 0;
    return n;
  };
  post->vignette = false;
  post->blur = true;
  const Frame blur = frame();
  EXPECT_EQ(between(plain.pixels), 0);
  EXPECT_GT(between(blur.pixels), 40) << "a soft edge";

  post->blur = false;
  waterObject->SetActive(true);
  const Frame underWater = frame();
  const Pixel tinted = At(underWater.pixels, 64, 48);
  EXPECT_TRUE(tinted.b > tinted.r + 30) << "a blue-green tint over white " << Show(tinted);
  // The frames here come from Render without an engine step, so the clock is moved by hand. The
  // unscaled clock is used, so the ripples do not depend on scaled game time.
  engine->clocks().unscaledTime += 0.7;
  EXPECT_FALSE(frame().pixels == underWater.pixels) << "the ripples move with real time";
  water->rippleStrength = 0;
  water->waveStrength = 0;

  // The water object is still active, so vignette, blur and water are all on together. They must
  // share one pass rather than take one each.
  post->vignette = post->blur = true;
  const Frame all = frame();
  EXPECT_EQ(all.stats.screenPasses, 1) << "every effect in the one pass";
  for (const Frame* f : {&vignette, &blur, &underWater, &all}) {
    // The rectangle covers 12 by 12 pixels at the bottom left, and this sample is inside it. Exact
    // values are asked for because a tint, blur or vignette laid over the UI would shift them.
    const Pixel ui = At(f->pixels, 5, kH - 5);
    EXPECT_TRUE(ui.r == 255 && ui.g == 255 && ui.b == 0) << "the UI on top " << Show(ui);
  }
  const long before = parkour::testing::AllocationCount();
  // Render is called directly because the frame helper returns a vector of pixels, and its
  // allocations would be counted too.
  for (int i = 0; i < 5; ++i) renderer.Render();
  EXPECT_EQ(parkour::testing::AllocationCount(), before) << "steady frames with every effect on";

  // A new size makes a new off-screen target; then all off is the plain frame again.
  renderer.SetViewport(kW / 2, kH / 2);
  renderer.Render();
  renderer.SetViewport(kW, kH);
  post->vignette = post->blur = false;
  waterObject->SetActive(false);
  // Compared byte for byte with the first frame, so anything left over from the effects or from
  // the smaller target would show.
  const Frame again = frame();
  EXPECT_EQ(again.stats.screenPasses, 0);
  EXPECT_TRUE(again.pixels == plain.pixels);
  EXPECT_FALSE(Log::Get().Contains("GL error"));
  EXPECT_FALSE(Log::Get().Contains("incomplete"));
}

// A lit scene with shadows and no sky or UI, so every draw is a mesh batch or a caster batch.
struct BatchScene {
  // Remembered so that RenderBothWays can later give every piece its own material.
  std::vector<MeshRenderer*> renderers;
  void Add(const char* mesh, const Vector3& at, const Vector3& euler, const Vector3& scale,
           Material* m) {
    auto* r = GameObject::Create("Piece")->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->SetSharedMaterial(m);
    r->transform().SetPosition(at);
    r->transform().SetEulerAngles(euler);
    // A scale with one negative axis mirrors the mesh and turns its winding round, which the
    // batching tests use on purpose.
    r->transform().SetLocalScale(scale);
    renderers.push_back(r);
  }
};

void AddCameraAndSun() {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 2, -7});
  // Looking down from y = 2 brings the ground into the lower half of the picture, where shading
  // and shadows are measured.
  camObject->transform().SetEulerAngles({15, 0, 0});
  camObject->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>()->shadows = LightShadows::Soft;
}

// The same frame drawn twice: first as the scene is, then with every renderer on its own copy of
// its material, which no other renderer shares and so draws alone.
struct BatchedAndAlone {
  std::vector<uint8_t> batched, alone;
  RenderStats batchedStats, aloneStats;
};
// The order cannot be swapped: giving the renderers their own materials changes the scene and is
// not undone, so the shared version must be drawn first. Afterwards the scene stays unshared.
BatchedAndAlone RenderBothWays(GlRenderer& renderer, BatchScene& scene) {
  BatchedAndAlone out;
  renderer.SetViewport(kW, kH);
  // An empty UI source keeps UI draws out of the statistics, so the draw counts below can be
  // exact.
  renderer.SetUiSource([](Engine&, glm::vec2, ui::DrawList&) {});
  renderer.Render();
  out.batched = renderer.ReadPixels();
  out.batchedStats = renderer.stats();
  // Called only for its side effect, which is to replace the shared material with a copy that
  // belongs to this renderer. The result is not needed.
  for (MeshRenderer* r : scene.renderers) r->material();
  renderer.Render();
  out.alone = renderer.ReadPixels();
  out.aloneStats = renderer.stats();
  return out;
}

TEST_F(GlRendererTest, RenderersSharingMeshAndMaterialDrawAsOneWithTheSameLook) {
  AddCameraAndSun();
  Material stone(ShaderKind::Standard);
  stone.SetColor({0.8f, 0.7f, 0.6f, 1});
  BatchScene scene;
  scene.Add("Primitives/Box", {0, -1, 2}, {0, 0, 0}, {12, 0.2f, 12}, &stone);  // the ground
  // The three unmirrored boxes differ in position, rotation and scale, so a batch that mixed up
  // the transforms of its pieces would change the picture.
  scene.Add("Primitives/Box", {-1.5f, 0, 0}, {0, 30, 10}, {1, 1.5f, 0.7f}, &stone);
  scene.Add("Primitives/Box", {0, 0, 2}, {0, -20, 0}, {1, 0.5f, 2}, &stone);
  // Mirrored: its faces wind the other way, so it needs a draw of its own.
  scene.Add("Primitives/Box", {1.8f, 0, 0}, {0, 15, 0}, {-1, 1, 1}, &stone);
  const BatchedAndAlone frames = RenderBothWays(engine->Get<GlRenderer>(), scene);

  // Shadow casters batch by mesh and winding alone, whatever the materials.
  EXPECT_EQ(frames.batchedStats.drawCalls, 2 + 2);
  // Alone, the four boxes take four draws instead of two: the three unmirrored ones no longer
  // share theirs. The two caster draws stay, as materials play no part in them.
  EXPECT_EQ(frames.aloneStats.drawCalls, 4 + 2);
  EXPECT_EQ(frames.batchedStats.triangles, frames.aloneStats.triangles);
  // Four boxes of 12 triangles, drawn once for the view and once for the shadows: 96 in both ways
  // of drawing. Batching lowers the number of draws, not the work inside them.
  EXPECT_EQ(frames.batchedStats.triangles, 4 * 12 * 2);
  ASSERT_EQ(frames.batched.size(), frames.alone.size());
  EXPECT_TRUE(frames.batched == frames.alone) << "instancing changed the picture";
  // Lit faces and shadows on the ground: a flat colour would match itself trivially.
  int darkest = 255, brightest = 0;
  for (int y = kH / 2; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      darkest = std::min(darkest, At(frames.batched, x, y).r);
      brightest = std::max(brightest, At(frames.batched, x, y).r);
    }
  EXPECT_GT(brightest - darkest, 60) << "no shading or shadow on the ground";
  EXPECT_FALSE(Log::Get().Contains("GL error"));
}

TEST_F(GlRendererTest, TransparentRunsShareADrawOnlyWhereTheyFollowEachOther) {
  AddCameraAndSun();
  Material glass(ShaderKind::Transparent), tinted(ShaderKind::Transparent);
  glass.SetColor({0.2f, 0.4f, 1, 0.5f});
  tinted.SetColor({1, 0.3f, 0.1f, 0.5f});
  // Overlapping panes, far to near: glass, glass, tinted, glass. Blending shows their order.
  BatchScene scene;
  const Material* order[] = {&glass, &glass, &tinted, &glass};
  // Z runs 3, 2, 1, 0 and the camera is at z = -7, so the first pane is the farthest. The small
  // step in x keeps the panes overlapping without hiding one another completely.
  for (int i = 0; i < 4; ++i)
    scene.Add("Primitives/Box", {0.3f * static_cast<float>(i), 0.5f, 3.0f - static_cast<float>(i)},
              {0, 0, 0}, {2, 2, 0.1f}, const_cast<Material*>(order[i]));
  const BatchedAndAlone frames = RenderBothWays(engine->Get<GlRenderer>(), scene);

  // Transparent objects cast no shadows here, so all draws are theirs: the two far panes as one.
  EXPECT_EQ(frames.batchedStats.drawCalls, 3);
  // The nearest pane uses the same glass as the two far ones but cannot join them, because the
  // tinted pane must be blended in between. That gives 2 + 1 + 1 panes in three draws, against
  // four when each draws alone.
  EXPECT_EQ(frames.aloneStats.drawCalls, 4);
  EXPECT_TRUE(frames.batched == frames.alone) << "batching reordered the blend";
  // The nearest pane spans x from -0.1 to 1.9, so the middle column of the picture still falls on
  // it.
  const Pixel front = At(frames.batched, 64, 40);
  EXPECT_GT(front.b, front.g) << "nearest pane is blue glass " << Show(front);
}

TEST_F(GlRendererTest, AlphaTestedMaterialsDropFragmentsBelowTheirCutoff) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 0, -5});
  auto* cam = camObject->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = {0, 0, 1, 1};
  Material cut(ShaderKind::Unlit);
  // The cutoff value is set together with the keyword that turns alpha testing on.
  cut.EnableKeyword("_ALPHATEST_ON");
  cut.SetFloat("_Cutoff", 0.5f);
  auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
  box->SetMesh("Primitives/Box");
  box->SetSharedMaterial(&cut);
  GlRenderer& renderer = engine->Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  renderer.SetUiSource([](Engine&, glm::vec2, ui::DrawList&) {});

  // One value below the cutoff of 0.5 sits between two above it, so the material's new alpha must
  // take effect in each frame, both for vanishing and for coming back.
  const struct {
    float alpha;
    bool drawn;
  } cases[] = {{0.8f, true}, {0.3f, false}, {0.6f, true}};
  for (const auto& c : cases) {
    cut.SetColor({1, 0, 0, c.alpha});
    renderer.Render();
    const Pixel centre = At(renderer.ReadPixels(), 64, 48);
    // Red means the box was drawn and blue means the background shows through. The comparison with
    // c.drawn checks both outcomes in one line.
    EXPECT_EQ(centre.r > 200 && centre.b < 50, c.drawn) << "alpha " << c.alpha << Show(centre);
  }
}

TEST_F(GlRendererTest, OpenAndClosedMeshesCastShadowsWhicheverWayTheyFace) {
  engine->application().screenWidth = kW;
  engine->application().screenHeight = kH;
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 2, -4});
  // Tilted 30 degrees down with a half view of 30 degrees, the camera sees no higher than its own
  // height of 2, so the caster at 3 stays out of the picture.
  camObject->transform().SetEulerAngles({30, 0, 0});
  auto* cam = camObject->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({90, 0, 0});  // straight down
  sun->AddComponent<Light>()->shadows = LightShadows::Hard;
  Material ground(ShaderKind::Standard);
  auto* floor = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
  floor->SetMesh("Primitives/Box");
  floor->SetSharedMaterial(&ground);
  // With a height of 1 and its centre at -0.5, the ground has its top at y = 0, the height of the
  // points sampled below.
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->transform().SetLocalScale({20, 1, 20});
  // Above the view, so only its shadow shows.
  auto* caster = GameObject::Create("Caster")->AddComponent<MeshRenderer>();
  caster->SetSharedMaterial(&ground);
  caster->transform().SetPosition({0, 3, 0});
  GlRenderer& renderer = engine->Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  renderer.SetUiSource([](Engine&, glm::vec2, ui::DrawList&) {});

  // Reads the whole picture back on every call, so it reports the most recent render.
  const auto pixelOf = [&](const Vector3& world) {
    const Vector3 v = cam->WorldToViewportPoint(world);
    return At(renderer.ReadPixels(), static_cast<int>(v.x * kW), static_cast<int>((1 - v.y) * kH));
  };
  // An open quad has a single face, turned towards the light in one case and away in the other, so
  // a shadow pass that dropped faces by their direction would lose one of them. The mirrored box
  // asks the same of reversed winding.
  const struct {
    const char* mesh;
    Vector3 euler, scale;
    const char* what;
  } cases[] = {
      {"Primitives/Quad", {90, 0, 0}, {2, 2, 1}, "quad facing the light"},
      {"Primitives/Quad", {-90, 0, 0}, {2, 2, 1}, "quad facing away"},
      {"Primitives/Box", {0, 0, 0}, {2, 0.2f, 2}, "box"},
      {"Primitives/Box", {0, 0, 0}, {-2, 0.2f, 2}, "mirrored box"},
  };
  for (const auto& c : cases) {
    caster->SetMesh(c.mesh);
    caster->transform().SetEulerAngles(c.euler);
    caster->transform().SetLocalScale(c.scale);
    renderer.Render();
    // The casters are 2 wide and lit from straight above, so their shadow covers x from -1 to 1.
    // The origin is inside it, and x = 2.5 is well clear.
    const Pixel under = pixelOf({0, 0, 0}), aside = pixelOf({2.5f, 0, 0});
    EXPECT_LT(under.r + 60, aside.r)
        << c.what << ": under " << Show(under) << ", beside " << Show(aside);
  }
}

// How often a row of the picture turns between red and green.
int ColourTurns(const std::vector<uint8_t>& pixels, int y) {
  // Starting at -1 means that the first coloured pixel counts as no turn. Skipped pixels leave the
  // last colour as it was, so red, blurred edge, green is one turn and not two.
  int turns = 0, last = -1;
  for (int x = 0; x < kW; ++x) {
    const Pixel p = At(pixels, x, y);
    if (std::abs(p.r - p.g) < 100) continue;  // background or a blurred edge
    const int now = p.r > p.g ? 0 : 1;
    if (last >= 0 && now != last) ++turns;
    last = now;
  }
  return turns;
}

TEST_F(GlRendererTest, TileSizeRepeatsTheTextureOverTheObjectsScaledSize) {
  FlatCamera(*engine, {0, 0, 1, 1});
  Material wall(ShaderKind::Unlit);
  wall.SetMainTexture("Textures/halves.png");
  auto* box = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
  box->SetMesh("Primitives/Box");
  box->SetSharedMaterial(&wall);
  GlRenderer& renderer = engine->Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  renderer.SetUiSource([](Engine&, glm::vec2, ui::DrawList&) {});

  // One copy of the picture turns once, and each further copy adds two turns, one at the seam and
  // one inside. So n copies give 2n - 1: a wall 4 wide with tile size 1 has four copies and 7
  // turns, and with tile size 2 it has two copies and 3 turns.
  const struct {
    float tileSize;
    Vector3 scale;
    int turns;
  } cases[] = {
      {0, {4, 1, 1}, 1},    // the mesh's UVs: one picture stretched over the face
      {1, {4, 1, 1}, 7},    // a repeat a metre: four pictures
      {2, {4, 1, 1}, 3},    // two
      {1, {2, 1, 1}, 3},    // a narrower wall, fewer repeats at the same size
      {1, {4, 1, 30}, 7},   // depth does not count on the face seen
  };
  for (const auto& c : cases) {
    // Zero leaves tiling off and uses the mesh's own texture coordinates, which is why the first
    // case shows one stretched copy.
    wall.SetFloat("_TileSize", c.tileSize);
    box->transform().SetLocalScale(c.scale);
    // Far enough back that the deep wall's front face is still in view.
    box->transform().SetPosition({0, 0, c.scale.z * 0.5f});
    renderer.Render();
    // The middle row crosses the wall's front face. The blue background at its sides has equal red
    // and green, so ColourTurns passes over it.
    EXPECT_EQ(ColourTurns(renderer.ReadPixels(), kH / 2), c.turns)
        << "tile " << c.tileSize << ", width " << c.scale.x;
  }
  EXPECT_FALSE(Log::Get().Contains("GL error"));
}

TEST_F(GlRendererTest, TheSkyShowsTheSunWhereTheLightComesFromAndTheFogAtTheHorizon) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->AddComponent<Camera>();  // at the origin, looking along +z at the horizon
  Light* sun = GameObject::Create("Sun")->AddComponent<Light>();
  // None of the sky's own colours contains red, so red in a pixel can only come from the sun, or
  // later from the fog.
  Material sky(ShaderKind::Skybox);
  sky.SetColor("_TopColor", {0, 0, 1, 1});
  sky.SetColor("_HorizonColor", {0, 1, 0, 1});
  sky.SetColor("_BottomColor", {0, 0, 1, 1});
  sky.SetColor("_SunColor", {1, 0, 0, 1});
  sky.SetFloat("_SunSize", 6);
  // Without a glow the sun's red stays inside its disc, and the sample at column 8 is free of it.
  sky.SetFloat("_SunGlow", 0);
  RenderSettings& look = engine->Get<RenderScene>().settings;
  look.skybox = &sky;
  GlRenderer& renderer = engine->Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  renderer.SetUiSource([](Engine&, glm::vec2, ui::DrawList&) {});

  const auto render = [&] {
    renderer.Render();
    return renderer.ReadPixels();
  };
  sun->transform().SetEulerAngles({0, 180, 0});  // shining towards the camera
  std::vector<uint8_t> pixels = render();
  EXPECT_GT(At(pixels, kW / 2, kH / 2).r, 240) << "the sun ahead " << Show(At(pixels, kW / 2, kH / 2));
  EXPECT_LT(At(pixels, 8, kH / 2).r, 20) << "the sky beside it " << Show(At(pixels, 8, kH / 2));

  sun->transform().SetEulerAngles({0, 0, 0});  // behind the camera
  pixels = render();
  // The same pixel that was red before must lose it. This shows that the disc follows the light's
  // direction and is not fixed in the middle of the view.
  EXPECT_LT(At(pixels, kW / 2, kH / 2).r, 20) << "no sun ahead " << Show(At(pixels, kW / 2, kH / 2));

  // With fog on, the horizon takes the fog's colour; higher up the sky keeps its own.
  look.fog = true;
  look.fogColor = {1, 1, 1, 1};
  sky.SetFloat("_HorizonFog", 0.5f);
  pixels = render();
  // The camera looks level, so the middle row is the horizon and row 2 is high in the sky. Both
  // samples use column 8.
  const Pixel horizon = At(pixels, 8, kH / 2), high = At(pixels, 8, 2);
  // White fog raises red and blue together, and the horizon's plain green has neither, so both
  // high values must come from the fog.
  EXPECT_GT(horizon.r, 240) << "horizon " << Show(horizon);
  EXPECT_GT(horizon.b, 240) << "horizon " << Show(horizon);
  EXPECT_LT(high.r, horizon.r - 60) << "high sky " << Show(high);
  EXPECT_FALSE(Log::Get().Contains("GL error"));
}

}  // namespace
}  // namespace engine::test
