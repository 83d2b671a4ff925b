/*
 * Builds draw commands by hand, turns them into vertices through UiGeometry, and checks the
 * positions, texture coordinates, areas and batches that come out. Box lays out the four corners,
 * the tests add image or text fields, and AddImage or AddText appends triangles to the geometry.
 * The vertex list is read as plain triangles, six vertices to a quad, so index ranges pick out
 * single quads or glyphs. The text tests need a system font and are skipped without it. The last
 * test feeds valid and broken byte sequences to the UTF-8 decoder.
 */
#include "engine/render/ui_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>
#include <utility>

#include "engine/render/font_atlas.h"

namespace engine::test {
namespace {

// Corners run from the origin up the y side, across, and back down to the x side, so 0 and 2 are
// opposite. The turn is counter-clockwise about the origin: size (2, 1) at 90 degrees from (0, 0)
// gives (0, 0), (-1, 0), (-1, 2), (0, 2).
ui::DrawCommand Box(glm::vec2 origin, glm::vec2 size, float degrees = 0) {
  const float a = degrees * math::kDeg2Rad;
  const glm::vec2 x = glm::vec2(std::cos(a), std::sin(a)) * size.x;
  const glm::vec2 y = glm::vec2(-std::sin(a), std::cos(a)) * size.y;
  ui::DrawCommand c;
  c.corners[0] = origin;
  c.corners[1] = origin + y;
  c.corners[2] = origin + x + y;
  c.corners[3] = origin + x;
  return c;
}

// Sums half the absolute cross product of each triangle. Winding therefore does not matter, but
// overlapping triangles are counted twice.
float Area(const std::vector<ColorVertex>& v) {
  float area = 0;
  // Written as i + 2 < size because size() - 2 would wrap around for an empty list.
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    const glm::vec2 a(v[i].position), b(v[i + 1].position), c(v[i + 2].position);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST(UiGeometry, FillsCoverTheirShareOfTheRectFromTheirOrigin) {
  using M = ui::FillMethod;
  struct Case {
    M method;
    int origin;
    bool clockwise;
    float amount;
    float area;              // of the rect
    // Cases that leave these out only require the vertices to stay inside the rect.
    glm::vec2 lo{0}, hi{1};  // where every vertex lies, as fractions of the rect
  } cases[] = {
      {M::Horizontal, 0, true, 0.3f, 0.3f, {0, 0}, {0.3f, 1}},
      {M::Horizontal, 1, true, 0.3f, 0.3f, {0.7f, 0}, {1, 1}},
      {M::Vertical, 1, true, 0.75f, 0.75f, {0, 0.25f}, {1, 1}},
      {M::Radial90, 0, true, 0.5f, 0.5f},
      {M::Radial180, 0, true, 0.5f, 0.5f, {0, 0}, {0.5f, 1}},        // clockwise from the left
      {M::Radial360, 2, true, 0.25f, 0.25f, {0.5f, 0.5f}, {1, 1}},   // top, towards the right
      {M::Radial360, 2, false, 0.25f, 0.25f, {0, 0.5f}, {0.5f, 1}},  // top, towards the left
      {M::Radial360, 0, true, 0.125f, 0.125f, {0, 0}, {0.5f, 0.5f}},
      {M::Radial360, 1, true, 0.75f, 0.75f},
      {M::Radial360, 3, true, 1, 1},
      {M::Radial360, 0, true, 0, 0},
  };
  const glm::vec2 origin(10, 20), size(100, 50);
  for (const Case& c : cases) {
    ui::DrawCommand cmd = Box(origin, size);
    cmd.imageType = ui::ImageType::Filled;
    cmd.fillMethod = c.method;
    cmd.fillOrigin = c.origin;
    cmd.fillClockwise = c.clockwise;
    cmd.fillAmount = c.amount;
    UiGeometry g;
    g.AddImage(cmd, 1, {1, 1});
    const std::string name = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                             std::to_string(c.origin) + " amount " + std::to_string(c.amount);
    // The tolerance is one square unit of 5000; an amount of 0.3 must cover 1500.
    EXPECT_NEAR(Area(g.vertices()), c.area * size.x * size.y, 1) << name;
    for (const ColorVertex& v : g.vertices()) {
      // The box is not turned, so this undoes Box: x = 40 becomes (40 - 10) / 100 = 0.3.
      const glm::vec2 f = (glm::vec2(v.position) - origin) / size;
      EXPECT_TRUE(f.x >= c.lo.x - 1e-4f && f.y >= c.lo.y - 1e-4f && f.x <= c.hi.x + 1e-4f &&
                  f.y <= c.hi.y + 1e-4f)
          << name << ": vertex at " << f.x << ", " << f.y;
      EXPECT_NEAR(v.uv.x, f.x, 1e-4f) << name << ": the picture is cut, not squeezed";
    }
  }

  // Turned and filled, it keeps its area.
  ui::DrawCommand turned = Box(origin, size, 30);
  // Only the area is compared here, since the fractions above assume sides parallel to the axes.
  turned.imageType = ui::ImageType::Filled;
  turned.fillMethod = M::Radial360;
  turned.fillAmount = 0.5f;
  UiGeometry g;
  g.AddImage(turned, 1, {1, 1});
  EXPECT_NEAR(Area(g.vertices()), 0.5f * size.x * size.y, 1);
}

TEST(UiGeometry, SlicedKeepsBordersAndShrinksThemInSmallRects) {
  ui::DrawCommand cmd = Box({0, 0}, {100, 40});
  cmd.imageType = ui::ImageType::Sliced;
  cmd.border = {10, 10, 10, 10};
  cmd.pixelsPerUnit = 2;  // 5 screen pixels a border
  UiGeometry g;
  g.AddImage(cmd, 1, {40, 40});
  // Nine patches of two triangles each. It is an ASSERT because the loop below indexes the first
  // six vertices.
  ASSERT_EQ(g.vertices().size(), 9u * 6);
  // The first quad is the bottom-left corner: 5 x 5 pixels showing a quarter of the picture.
  float maxX = 0, maxU = 0;
  for (size_t i = 0; i < 6; ++i) {
    maxX = std::max(maxX, g.vertices()[i].position.x);
    maxU = std::max(maxU, g.vertices()[i].uv.x);
  }
  EXPECT_FLOAT_EQ(maxX, 5);
  // The border takes 10 of the picture's 40 pixels, so u ends at 10 / 40. pixelsPerUnit changes
  // only the size on screen, 10 / 2 = 5.
  EXPECT_FLOAT_EQ(maxU, 0.25f);
  // The patches must tile the rect: a gap would lower the sum and an overlap would raise it.
  EXPECT_NEAR(Area(g.vertices()), 100 * 40, 1e-2f);

  ui::DrawCommand narrow = cmd;
  // The two borders want 5 + 5 = 10 but the rect is 6 wide, so each is cut to 3 and the middle
  // column has no width left.
  narrow.corners[2].x = narrow.corners[3].x = 6;  // narrower than both borders
  UiGeometry n;
  n.AddImage(narrow, 1, {40, 40});
  for (size_t i = 0; i < 6; ++i) EXPECT_LE(n.vertices()[i].position.x, 3 + 1e-4f);
  EXPECT_NEAR(Area(n.vertices()), 6 * 40, 1e-2f);
}

// The first two images share a texture and merge into 12 vertices, texture 2 starts the second
// batch, and the clip rect starts the third although the texture stays the same. Four visible
// quads make 24 vertices.
TEST(UiGeometry, BatchesBreakOnTextureAndClip) {
  UiGeometry g;
  ui::DrawCommand a = Box({0, 0}, {10, 10});
  g.AddImage(a, 1, {1, 1});
  g.AddImage(a, 1, {1, 1});
  g.AddImage(a, 2, {1, 1});
  a.clip = true;
  a.clipRect = {0, 0, 5, 5};
  g.AddImage(a, 2, {1, 1});
  a.color.a = 0;
  // Texture 3 would open a fourth batch if this image were not dropped for its zero alpha.
  g.AddImage(a, 3, {1, 1});  // invisible: adds nothing
  ASSERT_EQ(g.batches().size(), 3u);
  EXPECT_EQ(g.batches()[0].count, 12u);
  EXPECT_EQ(g.batches()[1].texture, 2u);
  EXPECT_TRUE(g.batches()[2].clip);
  EXPECT_EQ(g.vertices().size(), 24u);
}

TEST(UiGeometry, TextWrapsAtSpacesAndAligns) {
  const char* regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::exists(regular)) GTEST_SKIP() << "no DejaVu font at " << regular;
  FontLibrary fonts(regular, regular);
  float scale = 0;
  // Atlas also sets scale, the factor from the atlas's own glyph size to the requested one.
  // Measures taken from the atlas must be multiplied by it.
  FontAtlas* atlas = fonts.Atlas(false, 22, scale);
  ASSERT_NE(atlas, nullptr);
  EXPECT_FLOAT_EQ(scale, 22 / 24.0f) << "drawn from the next larger bucket";
  const float wordWidth = 2 * atlas->Find('W').advance * scale;

  // Wide enough for one word but not for two and the space between them.
  ui::DrawCommand c = Box({0, 0}, {wordWidth * 1.5f, 200});
  c.kind = ui::DrawCommand::Kind::Text;
  c.fontSize = 22;
  c.text = "WW WW";
  c.alignment = ui::TextAnchor::UpperRight;
  UiGeometry g;
  g.AddText(c, *atlas, scale);
  ASSERT_EQ(g.vertices().size(), 4u * 6) << "the space draws nothing";
  const auto& v = g.vertices();
  float firstBottom = 1e9f, secondTop = -1e9f, right = 0;
  // y grows upwards and each word fills 12 vertices, so the lowest point of the first word must
  // lie above the highest of the second.
  for (size_t i = 0; i < 12; ++i) firstBottom = std::min(firstBottom, v[i].position.y);
  for (size_t i = 12; i < 24; ++i) secondTop = std::max(secondTop, v[i].position.y);
  for (const ColorVertex& x : v) right = std::max(right, x.position.x);
  EXPECT_GT(firstBottom, secondTop) << "the second word went to the next line";
  EXPECT_NEAR(right, wordWidth * 1.5f, 3) << "right-aligned";
  EXPECT_GT(v[0].position.y, 200 - atlas->lineHeight()) << "at the top";

  // With wrapping off, the newline alone has to break the line.
  c.wrap = false;
  c.text = "WW\nWW";
  UiGeometry lines;
  lines.AddText(c, *atlas, scale);
  ASSERT_EQ(lines.vertices().size(), 4u * 6);
  // Vertices 0 and 12 start the first glyph of each line, and both are a W, so their difference is
  // the line step.
  EXPECT_GT(lines.vertices()[0].position.y, lines.vertices()[12].position.y + 10);
}

TEST(UiGeometry, WrappedTextTooTallShrinksToItsLeastSizeOnlyWhenAllowed) {
  const char* regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::exists(regular)) GTEST_SKIP() << "no DejaVu font at " << regular;
  FontLibrary fonts(regular, regular);
  float scale = 0;
  FontAtlas* atlas = fonts.Atlas(false, 24, scale);
  ASSERT_NE(atlas, nullptr);
  const float line = atlas->lineHeight() * scale;
  const float wordWidth = 2 * atlas->Find('W').advance * scale;
  // Three words, room for one a line at full size and for two lines only.
  ui::DrawCommand c = Box({0, 0}, {wordWidth * 1.4f, line * 2.2f});
  c.kind = ui::DrawCommand::Kind::Text;
  c.fontSize = 24;
  c.text = "WW WW WW";
  c.alignment = ui::TextAnchor::MiddleCenter;
  // Changes the shared command but builds a fresh UiGeometry each time, so vertices from an
  // earlier call do not widen the range.
  auto extent = [&](float minFontSize) {
    c.minFontSize = minFontSize;
    UiGeometry g;
    g.AddText(c, *atlas, scale);
    float lo = 1e9f, hi = -1e9f;
    for (const ColorVertex& v : g.vertices()) {
      lo = std::min(lo, v.position.y);
      hi = std::max(hi, v.position.y);
    }
    return std::pair{lo, hi};
  };
  auto [lo, hi] = extent(0);
  EXPECT_TRUE(lo < 0 || hi > line * 2.2f) << "without a least size three lines spill out";
  // Three lines at size 14 need 3 * 14 / 24 = 1.75 full line heights, less than the 2.2 available,
  // so a size that fits exists.
  std::tie(lo, hi) = extent(14);
  EXPECT_GE(lo, 0);
  EXPECT_LE(hi, line * 2.2f) << "shrunk until its lines fit the rect";
  // At 23 three lines still need 2.875 line heights, so no permitted size fits.
  std::tie(lo, hi) = extent(23);
  EXPECT_TRUE(lo < 0 || hi > line * 2.2f) << "never below the least size, even when it spills";
}

TEST(Utf8, DecodesAndReplacesWhatIsBroken) {
  struct Case {
    std::string_view text;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"aZ", {'a', 'Z'}},
      {"\xC3\xA9\xE2\x98\x85", {0xE9, 0x2605}},
      {"\xF0\x9F\x98\x80!", {0x1F600, '!'}},
      {"\xFFx", {0xFFFD, 'x'}},
      {"\xC3(", {0xFFFD, '('}},
      {"a\xE2\x98", {'a', 0xFFFD}},  // cut short
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> got;
    // NextCodepoint moves i itself, so it has to advance past broken bytes too or this loop would
    // not end. A byte that cannot continue a sequence is kept for the next call: C3 followed by
    // '(' gives U+FFFD and then '('.
    for (size_t i = 0; i < c.text.size();) got.push_back(NextCodepoint(c.text, i));
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

}  // namespace
}  // namespace engine::test
