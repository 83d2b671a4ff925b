// The kit's camera, canvas, touch and line helpers, and the camera components built on them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/post_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "kit/auto_size_camera.h"
#include "kit/camera_extension.h"
#include "kit/canvas_ui_extension.h"
#include "kit/gesture_extension.h"
#include "kit/line_renderer_extension.h"
#include "kit/water_look_camera.h"

namespace kit_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using KeltoExtension::AutoSizeMatchType;
namespace CameraExtension = KeltoExtension::CameraExtension;
namespace CanvasUIExtension = KeltoExtension::CanvasUIExtension;
namespace GestureExtension = KeltoExtension::GestureExtension;

class ViewHelpersTest : public ::testing::Test {
 protected:
  // Sets the size in both places that hold it, the application and the UI system. If only one
  // changed, the camera ratios and the canvas layout could work from different screens.
  void Screen(int w, int h) {
    engine.application().screenWidth = w;
    engine.application().screenHeight = h;
    engine.Get<engine::ui::UiSystem>().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
  }
  void Frame() { engine.Step(1.0 / 60); }

  engine::Engine engine;
};

// Width is the screen's aspect divided by the default aspect of 1920 by 1080, and height is the
// inverse. For 800x600 that is 1.333 / 1.778 = 0.75 for width and 1.333 for height.
struct RatioCase {
  int w, h;
  float width, height;  // the ratio for each match type
};

TEST_F(ViewHelpersTest, SizeRatiosCompareTheScreensShapeWithTheDefaultOne) {
  const RatioCase cases[] = {
      {1920, 1080, 1, 1},
      {3840, 2160, 1, 1},  // only the shape counts
      {1080, 1920, (1080.0f / 1920) / (1920.0f / 1080), (1920.0f / 1080) / (1080.0f / 1920)},
      {2400, 1080, (2400.0f / 1080) / (1920.0f / 1080), (1920.0f / 1080) / (2400.0f / 1080)},
      {800, 600, (800.0f / 600) / (1920.0f / 1080), (1920.0f / 1080) / (800.0f / 600)},
  };
  for (const RatioCase& c : cases) {
    Screen(c.w, c.h);
    const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_FLOAT_EQ(CameraExtension::GetCurrentRatio(), static_cast<float>(c.w) / c.h) << at;
    EXPECT_NEAR(CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Width), c.width, 1e-5f)
        << at;
    EXPECT_NEAR(CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Height), c.height, 1e-5f)
        << at;
  }
  EXPECT_FLOAT_EQ(CameraExtension::GetDefaultRatio(), 1920.0f / 1080);
  // The last case of the loop left the screen at 800 by 600, so with that same size as the default
  // the ratio is 1.
  EXPECT_FLOAT_EQ(CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Width, {800, 600}), 1);
  EXPECT_FLOAT_EQ(CameraExtension::GetDefaultRatio({0, 0}), 1) << "no screen, no division";

  Screen(1280, 720);
  auto* cam = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
  cam->orthographicSize = 4;
  const Vector2 size = CameraExtension::GetSize(*cam);
  // The orthographic size is half the view's height: 4 gives a height of 8, and 1280x720 widens
  // that to about 14.2.
  EXPECT_FLOAT_EQ(size.y, 8);
  EXPECT_FLOAT_EQ(size.x, 8 * 1280.0f / 720);
}

TEST_F(ViewHelpersTest, AutoSizeCameraScalesItsCameraOnceAtCreation) {
  Screen(1080, 1920);
  for (AutoSizeMatchType match : {AutoSizeMatchType::Width, AutoSizeMatchType::Height}) {
    engine::GameObject* go = engine::GameObject::Create("Cam");
    go->SetActive(false);  // fields set before it wakes, as content does
    auto* cam = go->AddComponent<engine::Camera>();
    cam->fieldOfView = 60;
    cam->orthographicSize = 5;
    go->AddComponent<KeltoExtension::AutoSizeCamera>()->matchType = match;
    go->SetActive(true);
    // Taken before the screen changes below, since the helper follows the current screen. Matching
    // by width on 1080x1920 gives about 0.316, so a field of view of 60 becomes about 19 and a
    // size of 5 about 1.58.
    const float ratio = CameraExtension::GetSizeRatioByScreen(match);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60 * ratio);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5 * ratio);
    Screen(1920, 1080);
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60 * ratio) << "a later screen change leaves it alone";
    // Back to the portrait screen, so that the second match type wakes under the same conditions
    // as the first.
    Screen(1080, 1920);
  }
  // Without a camera on its object it does nothing.
  engine::GameObject::Create("Bare")->AddComponent<KeltoExtension::AutoSizeCamera>();
}

// The expected position is measured from the canvas centre at scale factor 1, where one canvas
// unit is one pixel. The test divides it by the factor in use.
struct CanvasCase {
  const char* what;
  Vector3 world;
  Vector2 anchored;
};

TEST_F(ViewHelpersTest, WorldPointsLandOnTheCanvasOnOffAndBehindTheScreen) {
  Screen(800, 600);
  auto* cam = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();  // at 0, +z
  auto* canvasObject = engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::ui::Canvas>();
  auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
  // No RectTransform is added by hand: the canvas has to bring its own, or this would dereference
  // null.
  const auto& canvas = *canvasObject->GetComponent<engine::ui::RectTransform>();
  // 30 degrees is half of the camera's vertical field of view, so at 10 m the view reaches about
  // 5.77 up and 7.70 to the side. Those points must land on the 400 by 300 corner.
  const float tanHalf = std::tan(30 * engine::math::kDeg2Rad), aspect = 800.0f / 600;
  const float edgeX = 10 * tanHalf * aspect, edgeY = 10 * tanHalf;  // at 10 m
  // Behind the camera a point keeps its own side and is scaled out from the centre until it meets
  // an edge. (-2, 1, -10) projects to about (-104, 52); scaling by 400/104 puts it at (-400, 200),
  // so the direction is kept. Straight behind there is no direction, and the bottom edge is used.
  // A point already past the edge, as in the last case, is not pulled back in.
  const CanvasCase cases[] = {
      {"centre", {0, 0, 10}, {0, 0}},
      {"top-right corner", {edgeX, edgeY, 10}, {400, 300}},
      {"halfway left, low", {-edgeX / 2, -edgeY / 2, 10}, {-200, -150}},
      {"off the right edge", {2 * edgeX, 0, 10}, {800, 0}},
      {"off the top", {0, 3 * edgeY, 10}, {0, 900}},
      // Behind: mirrored back to its own side and pushed out to the edge.
      {"behind, to the right", {1, 0, -10}, {400, 0}},
      {"behind, up and left", {-2, 1, -10}, {-400, 200}},
      {"dead behind", {0, 0, -10}, {0, -300}},
      {"behind and far out to the left", {-30, 0, -1}, {-30 / (1 * tanHalf * aspect) * 400, 0}},
  };
  for (float factor : {1.0f, 2.0f}) {
    scaler->scaleFactor = factor;
    // The new scale has to be laid out before the canvas is used. At factor 2 the 800x600 screen
    // is 400 by 300 units, so the top-right corner is at (200, 150).
    engine.Get<engine::ui::UiSystem>().Layout();
    for (const CanvasCase& c : cases) {
      const Vector2 got = CanvasUIExtension::ConvertToCanvasAnchorPos(*cam, c.world, canvas);
      const Vector2 want = c.anchored / factor;
      EXPECT_NEAR(got.x, want.x, 0.05f) << c.what << " at scale " << factor;
      EXPECT_NEAR(got.y, want.y, 0.05f) << c.what << " at scale " << factor;
    }
  }
}

TEST_F(ViewHelpersTest, PivotsMoveWithoutMovingTheRectAndAlphaKeepsTheColour) {
  Screen(800, 600);
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  engine::GameObject* go = engine::GameObject::Create("Panel", &canvas->transform());
  auto* rect = go->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({200, 100});
  rect->SetAnchoredPosition({10, 20});
  engine::Vector3 before[4], after[4];
  rect->GetWorldCorners(before);
  CanvasUIExtension::SetPivot(*rect, {0, 1});
  rect->GetWorldCorners(after);
  EXPECT_EQ(rect->pivot(), Vector2(0, 1));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << "corner " << i;
  // Moving the pivot from the middle to the top-left of a 200 by 100 rect shifts it by (-100, 50).
  // The anchored position takes the same shift, which is what keeps the corners still.
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10 - 100, 20 + 50));

  auto* image = go->AddComponent<engine::ui::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  CanvasUIExtension::SetAlpha(*image, 0.25f);
  EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
  auto* label = engine::GameObject::Create("Label", &canvas->transform())
                    ->AddComponent<engine::ui::Text>();
  CanvasUIExtension::SetAlpha(*label, 0);
  EXPECT_EQ(label->color(), engine::Color(1, 1, 1, 0));

  auto sprite = engine::ui::Sprite::FromTexture("Textures/icon.png", {64, 32});
  CanvasUIExtension::SetSprite(*image, sprite.get());
  EXPECT_EQ(image->sprite(), sprite.get());
  EXPECT_EQ(rect->sizeDelta(), Vector2(200, 100)) << "kept without native size";
  // Only the last argument lets the sprite resize the rect; the same call without it just above
  // kept 200 by 100.
  CanvasUIExtension::SetSprite(*image, sprite.get(), true);
  EXPECT_EQ(rect->sizeDelta(), image->NativeSize());
}

TEST_F(ViewHelpersTest, TouchesByFingerAndOverTheUi) {
  Screen(800, 600);
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  // A pad over the left half of the screen.
  engine::GameObject* pad = engine::GameObject::Create("Pad", &canvas->transform());
  auto* rect = pad->AddComponent<engine::ui::RectTransform>();
  // With these anchors and no extra size the rect covers x 0 to 400 over the full height of the
  // screen.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetSizeDelta({0, 0});
  pad->AddComponent<engine::ui::Image>();
  engine::Input& in = engine.input();

  in.MouseMove({700, 50});
  Frame();
  // With no finger down the lookup gives null, so callers must check it, while the position falls
  // back to the mouse.
  EXPECT_EQ(GestureExtension::GetTouchByFingerID(0), nullptr);
  EXPECT_EQ(GestureExtension::TouchPosition(), Vector2(700, 50)) << "the mouse, without fingers";
  EXPECT_FALSE(GestureExtension::IsTouchOverUI());

  struct Step {
    const char* what;
    int finger;
    Vector2 at;
    bool over;  // any finger over the UI afterwards
  } steps[] = {
      {"finger 3 right of the pad", 3, {600, 300}, false},
      {"finger 5 on the pad", 5, {100, 300}, true},
  };
  for (const Step& s : steps) {
    // Fingers stay down between steps. After the second step both 3 and 5 are down and just 5 is
    // on the pad, so one finger over the UI is enough, even if it is not the first.
    in.TouchDown(s.finger, s.at);
    Frame();
    EXPECT_EQ(GestureExtension::IsTouchOverUI(), s.over) << s.what;
  }
  const engine::Touch* five = GestureExtension::GetTouchByFingerID(5);
  // Asserted, not just expected, because the next line reads through the pointer.
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->position, Vector2(100, 300));
  EXPECT_EQ(GestureExtension::GetTouchByFingerID(4), nullptr) << "no such finger";
  EXPECT_EQ(GestureExtension::TouchPosition(), Vector2(600, 300)) << "the first finger down";

  pad->SetActive(false);
  Frame();
  EXPECT_FALSE(GestureExtension::IsTouchOverUI()) << "nothing there to catch it now";
  in.TouchUp(3, {600, 300});
  in.TouchUp(5, {100, 300});
  Frame();
  Frame();
  EXPECT_EQ(GestureExtension::GetTouchByFingerID(5), nullptr) << "lifted";
}

TEST_F(ViewHelpersTest, LinePointsAsHeldAndInTheWorld) {
  auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}};
  line->SetPositions(points);
  line->useWorldSpace = false;
  line->transform().SetPosition({5, 0, 0});
  line->transform().SetLocalScale({2, 2, 2});
  using namespace KeltoExtension::LineRendererExtension;
  EXPECT_EQ(GetPoints(*line), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
  // Points held in local space go through the whole transform: (1, 0, 0) scaled by 2 and moved by
  // 5 is (7, 0, 0). GetPoints gives them as stored. In world space the transform is not applied,
  // so both lists agree.
  EXPECT_EQ(ListPosition(*line), (std::vector<Vector3>{{5, 0, 0}, {7, 0, 0}}));
  line->useWorldSpace = true;
  EXPECT_EQ(ListPosition(*line), GetPoints(*line));
}

// The camera with its screen effects and the water tint's object, as the camera rig has them.
struct WaterLookRig {
  // These pointers are borrowed from objects created in the engine, so a rig must not be used once
  // the engine is gone.
  engine::PostEffects* post;
  engine::GameObject* water;
  KeltoExtension::WaterLookCamera* look;

  static WaterLookRig Make() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    WaterLookRig rig{cam->AddComponent<engine::PostEffects>(),
                     engine::GameObject::Create("Water Effect", &cam->transform()), nullptr};
    rig.water->AddComponent<engine::WaterScreenEffect>();
    // The screen effects are already on the camera object, but the component is not given them
    // here; it has to find them itself on its first frame. Only the water object is set by hand.
    rig.look = cam->AddComponent<KeltoExtension::WaterLookCamera>();
    rig.look->waterEffect = rig.water;
    return rig;
  }
  // On and off are not opposites: if just some of the three parts switch, both are false. Tests
  // check both to catch a look that is half switched.
  bool on() const { return post->vignette && post->blur && water->activeSelf(); }
  bool off() const { return !post->vignette && !post->blur && !water->activeSelf(); }
};

TEST_F(ViewHelpersTest, OHeldWithOneOrTwoSwitchesTheUnderWaterLook) {
  const WaterLookRig rig = WaterLookRig::Make();
  // The water object starts active, so finding it off after one frame shows that the component
  // switched it.
  ASSERT_TRUE(rig.water->activeSelf());
  Frame();
  EXPECT_TRUE(rig.off()) << "off from the first frame";

  engine::Input& in = engine.input();
  // Each press starts from the state the one before it left. That is why "2 alone" and "O + 3"
  // expect the look to stay on: it was switched on by "O + 1", and only "O + 2" may end it.
  struct Press {
    const char* what;
    bool holdO;
    engine::Key key;
    bool onAfter;
  } presses[] = {
      {"1 alone", false, engine::Key::Alpha1, false},
      {"O + 1", true, engine::Key::Alpha1, true},
      {"2 alone", false, engine::Key::Alpha2, true},
      {"O + 3", true, engine::Key::Alpha3, true},
      {"O + 2", true, engine::Key::Alpha2, false},
  };
  for (const Press& p : presses) {
    // O goes down a frame ahead, so it is already held when the digit arrives. Releasing both and
    // stepping once more lets the next round begin with no key down.
    if (p.holdO) in.KeyDown(engine::Key::O);
    Frame();
    in.KeyDown(p.key);
    Frame();
    in.KeyUp(p.key);
    in.KeyUp(engine::Key::O);
    Frame();
    EXPECT_EQ(rig.on(), p.onAfter) << p.what;
    EXPECT_EQ(rig.off(), !p.onAfter) << p.what;
  }
}

TEST_F(ViewHelpersTest, TheUnderWaterLookFindsTheCamerasOwnEffectsAndWorksWithout) {
  const WaterLookRig rig = WaterLookRig::Make();
  Frame();
  // Called after a frame, because the screen effects are looked up on the first one.
  rig.look->SetUnderWater(true);
  EXPECT_TRUE(rig.on()) << "the screen effects on its own object, found on its first frame";

  // Neither effect set: switching is harmless.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<KeltoExtension::WaterLookCamera>();
  Frame();
  bare->SetUnderWater(true);
  // This object carries no screen effects, so the lookup leaves the field empty and the switch
  // above had nothing to act on.
  EXPECT_FALSE(bare->postEffect);
}

}  // namespace
}  // namespace kit_test
