/*
 * Builds a UI panel from a content template and follows it through layout, input and drawing. The
 * fixture registers the UI types and sets the content root; the test then instantiates the panel,
 * runs a frame so that layout is done, and looks parts up by path to read their state or tap them.
 * A second test expects loading a picture that does not exist to throw.
 */
#include "engine/content/content.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_types.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui::test {
namespace {

class UiContentTest : public UiTest {
 protected:
  UiContentTest() {
    RegisterUiTypes();
    content.SetRoot(UI_FIXTURES);
  }
  // Finds a component by a path below root, such as "Ok/Label". A missing object fails both
  // checks, a missing component just the second.
  template <class T>
  T& Part(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  // Bound before the constructor body runs, so SetRoot can already use it.
  Content& content = engine.Get<Content>();
};

TEST_F(UiContentTest, ATemplateBuildsALaidOutWorkingScreen) {
  GameObject* panel = content.Instantiate("GUI/Panel");
  ASSERT_NE(panel, nullptr);
  Frame();
  auto& canvas = Part<Canvas>(*panel, "");
  EXPECT_EQ(canvas.sortingOrder, 3);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);

  auto& background = Part<Image>(*panel, "Background");
  Vector3 w[4];
  background.GetComponent<RectTransform>()->GetWorldCorners(w);
  // At a scale factor of 2 an inset of 10 units becomes 20 pixels, so on the 800 x 600 screen the
  // corners are (20, 20) and (780, 580).
  EXPECT_EQ(Vector2(w[0]), Vector2(20, 20)) << "offsets from the stretched anchors, scaled";
  EXPECT_EQ(Vector2(w[2]), Vector2(780, 580));
  ASSERT_NE(background.sprite(), nullptr);
  EXPECT_EQ(background.sprite()->textureSize, Vector2(64, 32)) << "read from the PNG";
  EXPECT_EQ(background.sprite()->border, Vector4(8, 8, 8, 8));
  EXPECT_EQ(background.type, ImageType::Sliced);

  auto& icon = Part<Image>(*panel, "Icon");
  ASSERT_NE(icon.sprite(), nullptr);
  EXPECT_EQ(icon.sprite()->texture, "Textures/UI/dot.png") << "a PNG path loads as a sprite";
  EXPECT_EQ(icon.sprite()->size(), Vector2(8, 4));
  EXPECT_EQ(icon.transform().position(), Vector3(200, 400, 6))
      << "anchoredPosition places it; z of the object's position stays (scaled)";

  auto& ok = Part<Button>(*panel, "Ok");
  EXPECT_EQ(ok.targetGraphic.Get(), ok.GetComponent<Graphic>());
  // 128 / 255 is about 0.502, so a channel that came out as a plain 0.5 would fail here.
  EXPECT_EQ(ok.colors.pressedColor, Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
  EXPECT_FALSE(Part<Text>(*panel, "Ok/Label").raycastTarget);
  int clicks = 0;
  Subscription sub = ok.onClick.Subscribe([&] { ++clicks; });
  Tap(Center(ok));
  EXPECT_EQ(clicks, 1);

  auto& a = Part<Toggle>(*panel, "Options/A");
  auto& b = Part<Toggle>(*panel, "Options/B");
  EXPECT_FALSE(a.isOn());
  EXPECT_TRUE(b.isOn());
  Tap(Center(a));
  EXPECT_TRUE(a.isOn());
  EXPECT_FALSE(b.isOn()) << "grouped through a component reference";

  auto& volume = Part<Slider>(*panel, "Volume");
  EXPECT_EQ(volume.value(), 4) << "a value past the range is clamped";
  EXPECT_EQ(Part<Image>(*panel, "Volume/Fill").fillAmount(), 1);

  DrawList list;
  BuildDrawList(engine, kScreen, list);
  ASSERT_FALSE(list.commands.empty());
  EXPECT_EQ(list.commands[0].texture, "Textures/UI/frame.png");
  // About 0.251. The product is rounded in floating point, hence the tolerance.
  EXPECT_NEAR(list.commands[0].color.a, 128 / 255.0f * 0.5f, 1e-6) << "times the group's alpha";
}

TEST_F(UiContentTest, AMissingPictureIsAContentError) {
  EXPECT_THROW(content.Load<Sprite>("Textures/UI/none.png"), ContentError);
}

}  // namespace
}  // namespace engine::ui::test
