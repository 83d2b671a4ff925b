/*
 * Loads UI content from a fixture folder and checks the result. One template is instantiated into
 * a screen whose layout, sprites, controls and draw list are inspected, and PNG pictures that are
 * missing, damaged or padded are loaded or decoded. The fixture class registers the UI types and
 * sets the content root before a test body runs; the broken-picture test then points the root at a
 * temporary folder. The expected numbers depend on the fixture files, so the two must change
 * together.
 */
#include "engine/content/content.h"
#include "engine/render/image_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_types.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui::test {
namespace {

// Adds content loading to the UI fixture. The content reference is initialised before the
// constructor body runs, which is why the body can already use it.
class UiContentTest : public UiTest {
 protected:
  UiContentTest() {
    RegisterUiTypes();
    content.SetRoot(UI_FIXTURES);
  }
  template <class T>
  T& Part(GameObject& root, const char* path) {
    // The path is relative to root; an empty one is used below to reach the Canvas on the panel
    // itself.
    Transform* t = root.transform().Find(path);
    // EXPECT is used because ASSERT returns without a value, which a function returning a
    // reference cannot do.
    EXPECT_NE(t, nullptr) << path;
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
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
  // Corner 0 is the lower left and corner 2 the upper right. At scale 2, an inset of 10 canvas
  // units becomes 20 pixels: 20 from one edge, and 800 - 20 and 600 - 20 from the others.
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
  // B starts on, so one tap on A has to change both toggles: A directly and B through the group.
  Tap(Center(a));
  EXPECT_TRUE(a.isOn());
  EXPECT_FALSE(b.isOn()) << "grouped through a component reference";

  auto& volume = Part<Slider>(*panel, "Volume");
  EXPECT_EQ(volume.value(), 4) << "a value past the range is clamped";
  // The clamped value 4 is the top of the range, so the fill is complete.
  EXPECT_EQ(Part<Image>(*panel, "Volume/Fill").fillAmount(), 1);

  DrawList list;
  BuildDrawList(engine, kScreen, list);
  ASSERT_FALSE(list.commands.empty());
  EXPECT_EQ(list.commands[0].texture, "Textures/UI/frame.png");
  EXPECT_NEAR(list.commands[0].color.a, 128 / 255.0f * 0.5f, 1e-6) << "times the group's alpha";
}

// Overwrites the four length bytes that stand before the chunk type with 0x7fffffff, the largest
// length PNG allows. The picture is taken by value, so the caller's copy stays intact; without an
// IDAT it comes back unchanged.
std::string ClaimingChunk(std::string png) {
  const size_t idat = png.find("IDAT");
  if (idat != std::string::npos && idat >= 4) png.replace(idat - 4, 4, "\x7f\xff\xff\xff");
  return png;
}

// Decoded whole at load, so a cut picture stops a headless run as it would a window's draw.
TEST_F(UiContentTest, AMissingOrBrokenPictureIsAContentError) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  const std::filesystem::path dir =
      std::filesystem::path(testing::TempDir()) / ("ui_pictures_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ifstream in(std::string(UI_FIXTURES) + "/Textures/UI/frame.png", std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Makes sure that cutting at 80 bytes below really shortens the picture.
  ASSERT_GT(png.size(), 80u);
  // The cut and the claiming picture keep a valid signature, so they get past the "not a PNG"
  // check and share the decoding message.
  const struct {
    const char* file;
    std::string bytes;  // none: the file is missing
    const char* reason;
  } cases[] = {
      {"none.png", {}, "file not found"},
      {"text.png", "hello", "not a PNG picture"},
      {"cut.png", png.substr(0, 80), "a broken PNG picture (it does not decode)"},
      // A data chunk claiming 2 GiB: refused before any buffer grows to that.
      {"claims.png", ClaimingChunk(png), "a broken PNG picture (it does not decode)"},
  };
  content.SetRoot(dir.string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // Load opens it.
    if (!c.bytes.empty()) std::ofstream(dir / c.file, std::ios::binary) << c.bytes;
    try {
      content.Load<Sprite>(c.file);
      // Records the failure without leaving the loop, so the remaining files are still tried.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.detail(), c.reason);
    }
  }
  std::filesystem::remove_all(dir);
}

// An empty data chunk carries nothing: the picture decodes as it would without it (the decoder
// would copy it from a buffer it has not made yet).
TEST_F(UiContentTest, AnEmptyDataChunkIsSkipped) {
  std::ifstream in(std::string(UI_FIXTURES) + "/Textures/UI/frame.png", std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(png.size(), 33u);
  // After the signature (8) and the header chunk (25): length 0, "IDAT", the CRC of "IDAT".
  const std::string empty("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12);
  engine::Image plain, padded;
  ASSERT_TRUE(DecodeImage(png, plain));
  // Offset 33 is the first chunk boundary after the header, so the empty chunk comes ahead of the
  // picture's own data.
  ASSERT_TRUE(DecodeImage(png.substr(0, 33) + empty + png.substr(33), padded));
  EXPECT_EQ(padded.width, plain.width);
  EXPECT_EQ(padded.rgba, plain.rgba);
}

}  // namespace
}  // namespace engine::ui::test
