// Draws the booster and pickup icons from shapes, four samples a pixel, the red vignette of the
// damage flash, the skin shop's previews and row backgrounds, and writes RGBA PNGs:
//   icongen [UI_DIR]   (default: content/Textures/UI; icons go to its Boosters folder, skin
//                       previews to its Skins folder)
// Each icon is a coloured disc with a thick dark rim and a white sign, so it reads at 48 px; each
// preview is a running figure in the skin's colours with a dark outline.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace {

// Side in pixels of the icons and the skin figures. Shapes are given in -1..1 and each sample is
// mapped into that range, so a new size redraws the same picture finer or coarser.
constexpr int kSize = 128;
// Channels run from 0 to 1, but sums and shading may pass 1 on the way; to8 clamps them when the
// bytes are written.
struct Color {
  float r, g, b;
};
using Shape = std::function<bool(float x, float y)>;  // x, y in -1..1, y up

// Even-odd test: a ray from the point towards +x flips the answer at each edge it crosses, so the
// winding order of the points does not matter. Starting j at the last point closes the outline
// without repeating the first one. An empty list gives false, as the loop never runs.
bool InPolygon(const std::vector<std::array<float, 2>>& p, float x, float y) {
  bool inside = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const auto [xi, yi] = p[i];
    const auto [xj, yj] = p[j];
    // Comparing both ends with the same strict > counts a corner shared by two edges once, and
    // skips level edges, so yj - yi is never zero in the division.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}
// The returned closure owns the points, so a shape can outlive the list it was built from.
Shape Polygon(std::vector<std::array<float, 2>> p) {
  return [p = std::move(p)](float x, float y) { return InPolygon(p, x, y); };
}
Shape Disc(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; };
}
Shape Box(float x0, float y0, float x1, float y1) {
  return [=](float x, float y) { return x > x0 && x < x1 && y > y0 && y < y1; };
}
// An empty list of parts covers nothing, since any_of over no elements is false.
Shape Union(std::vector<Shape> parts) {
  return [parts = std::move(parts)](float x, float y) {
    return std::any_of(parts.begin(), parts.end(), [&](const Shape& s) { return s(x, y); });
  };
}
// Both shapes are captured by copy, so temporaries can be passed and calls can be nested.
Shape Minus(Shape a, Shape b) {
  return [=](float x, float y) { return a(x, y) && !b(x, y); };
}
// An upward chevron with its tip at (0, top).
Shape Chevron(float top, float width, float thick) {
  // width is half the full span, and the arms drop by the same amount, so they slope at 45
  // degrees; thick is measured vertically. Chevron(0.62, 0.42, 0.26) has its tip at 0.62, its
  // inner notch at 0.36, and arm ends running from 0.2 down to -0.06.
  return Polygon({{0, top},
                  {width, top - width},
                  {width, top - width - thick},
                  {0, top - thick},
                  {-width, top - width - thick},
                  {-width, top - width}});
}

// The folder must already exist. The result is false when the PNG could not be written.
bool Write(const std::filesystem::path& file, Color fill, const Shape& sign, Color signColor) {
  std::vector<unsigned char> px(kSize * kSize * 4);
  const Color rim{0.08f, 0.1f, 0.16f};
  for (int py = 0; py < kSize; ++py)
    for (int pxl = 0; pxl < kSize; ++pxl) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int s = 0; s < 4; ++s) {
        // The four samples sit at a quarter and three quarters of the pixel each way: s % 2 picks
        // the column and the integer division s / 2 the row. y is flipped because image rows run
        // downwards.
        const float x = ((pxl + 0.25f + 0.5f * (s % 2)) / kSize) * 2 - 1;
        const float y = 1 - ((py + 0.25f + 0.5f * (s / 2)) / kSize) * 2;
        const float d = std::sqrt(x * x + y * y);
        Color c;
        // A sample outside the disc adds neither colour nor coverage, which is what smooths the
        // edge through alpha.
        if (d > 0.97f) continue;
        // The rim is tested before the sign, so a sign that reaches too far is cut off by the rim.
        // The fill is scaled by 1.1 at the centre, falling to about 0.82 at the top and 0.95 at
        // the bottom of the inner disc.
        if (d > 0.86f)
          c = rim;
        else if (sign(x, y))
          c = signColor;
        else
          c = {fill.r * (1.1f - 0.25f * (d + y * 0.3f)), fill.g * (1.1f - 0.25f * (d + y * 0.3f)),
               fill.b * (1.1f - 0.25f * (d + y * 0.3f))};
        r += c.r, g += c.g, b += c.b, a += 1;
      }
      unsigned char* o = &px[static_cast<size_t>((py * kSize + pxl) * 4)];
      // Clamping comes first because a fill of 1.0 times 1.1 would not fit a byte; adding 0.5
      // makes the cast round to nearest, so 0.5 becomes 128.
      const auto to8 = [](float v) {
        return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
      };
      // Colour averaged over the covered samples; coverage in alpha.
      const float n = std::max(a, 1.0f);
      // n is at least 1, so a pixel with no covered samples becomes transparent black instead of
      // dividing by zero. With two samples covered the colour keeps full strength and alpha is
      // 128.
      o[0] = to8(r / n), o[1] = to8(g / n), o[2] = to8(b / n), o[3] = to8(a / 4);
    }
  return stbi_write_png(file.string().c_str(), kSize, kSize, 4, px.data(), kSize * 4) != 0;
}

// Clear in the middle, red towards the edges: the flash tints the view without hiding it.
bool WriteVignette(const std::filesystem::path& file) {
  constexpr int n = 256;
  std::vector<unsigned char> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n * 2 - 1;
      // d is 0 out to radius 0.45 and 1 from radius 1.4, just short of the corners at about 1.41.
      // The middle of a side gets about 0.58.
      const float d = std::clamp((std::sqrt(u * u + v * v) - 0.45f) / 0.95f, 0.0f, 1.0f);
      unsigned char* o = &px[static_cast<size_t>((y * n + x) * 4)];
      o[0] = 220, o[1] = 24, o[2] = 24;
      // The smoothstep curve starts and ends level, so no ring shows where the red begins. Alpha
      // peaks at 230, which leaves even the corners slightly see-through; d = 0.58 gives about
      // 142.
      o[3] = static_cast<unsigned char>(230 * d * d * (3 - 2 * d));
    }
  return stbi_write_png(file.string().c_str(), n, n, 4, px.data(), n * 4) != 0;
}

// The distance from (x, y) to the segment a-b.
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  // t is the position of the nearest point along the segment, clamped to its ends, so a limb gets
  // round caps. For a segment from (0, 0) to (2, 0) and the point (3, 1), t is cut from 1.5 to 1
  // and the distance is about 1.41.
  const float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  // A segment of no length is a point (a disc once given a radius).
  const float t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0f, 1.0f) : 0;
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// A running figure: skin-toned head, shirt in the skin's colour, darker trousers, dark shoes, all
// inside a dark outline so it stands out on any row.
bool WriteFigure(const std::filesystem::path& file, Color shirt) {
  const Color head{0.95f, 0.79f, 0.65f}, dark{0.08f, 0.1f, 0.13f};
  const Color trousers{shirt.r * 0.55f, shirt.g * 0.55f, shirt.b * 0.55f};
  // A limb is everything within r of the segment a-b. color points at this function's own
  // variables, so a Limb must not outlive the call.
  struct Limb {
    float ax, ay, bx, by, r;
    const Color* color;
  };
  // In -1..1, y up.
  const Limb limbs[] = {
      {0, 0.58f, 0, 0.58f, 0.23f, &head},
      {0, 0.29f, 0, -0.17f, 0.21f, &shirt},
      {-0.17f, 0.21f, -0.46f, -0.12f, 0.1f, &shirt},
      {0.17f, 0.21f, 0.46f, 0.42f, 0.1f, &shirt},
      {-0.08f, -0.21f, -0.33f, -0.67f, 0.12f, &trousers},
      {0.08f, -0.21f, 0.38f, -0.58f, 0.12f, &trousers},
      {-0.33f, -0.67f, -0.5f, -0.75f, 0.1f, &dark},
      {0.38f, -0.58f, 0.5f, -0.79f, 0.1f, &dark},
  };
  // In the same -1..1 units, so about 3.2 pixels. It is added outside the limb: the lower foot
  // then ends at -0.94, still inside the picture.
  constexpr float kOutline = 0.05f;
  std::vector<unsigned char> px(kSize * kSize * 4);
  for (int py = 0; py < kSize; ++py)
    for (int pxl = 0; pxl < kSize; ++pxl) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int s = 0; s < 4; ++s) {
        const float x = ((pxl + 0.25f + 0.5f * (s % 2)) / kSize) * 2 - 1;
        const float y = 1 - ((py + 0.25f + 0.5f * (s / 2)) / kSize) * 2;
        const Color* c = nullptr;
        bool rim = false;
        for (const Limb& l : limbs) {
          const float d = SegmentDistance(x, y, l.ax, l.ay, l.bx, l.by);
          // The first limb in the list that covers the sample wins, so the order of limbs is the
          // drawing order, front to back: head over shirt, shirt over trousers.
          if (d <= l.r) {
            c = l.color;
            break;
          }
          // Being near one limb does not end the search, as a later limb may still cover the
          // sample.
          rim = rim || d <= l.r + kOutline;
        }
        // The outline applies where no limb covers the sample, so it runs round the whole figure
        // and not across its joints.
        if (!c && rim) c = &dark;
        if (!c) continue;
        r += c->r, g += c->g, b += c->b, a += 1;
      }
      unsigned char* o = &px[static_cast<size_t>((py * kSize + pxl) * 4)];
      const auto to8 = [](float v) {
        return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
      };
      const float n = std::max(a, 1.0f);
      o[0] = to8(r / n), o[1] = to8(g / n), o[2] = to8(b / n), o[3] = to8(a / 4);
    }
  return stbi_write_png(file.string().c_str(), kSize, kSize, 4, px.data(), kSize * 4) != 0;
}

// One flat opaque colour, for backgrounds a list takes in turn.
bool WriteFlat(const std::filesystem::path& file, unsigned char r, unsigned char g,
               unsigned char b) {
  constexpr int n = 8;
  std::vector<unsigned char> px;
  for (int i = 0; i < n * n; ++i) px.insert(px.end(), {r, g, b, 255});
  return stbi_write_png(file.string().c_str(), n, n, 4, px.data(), n * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path ui = argc > 1 ? argv[1] : "content/Textures/UI";
  const std::filesystem::path out = ui / "Boosters";
  std::error_code ec;
  // Also creates the UI folder itself, which the vignette and row files need. Errors go to ec
  // instead of throwing; a folder that could not be made shows up as a failed write below.
  std::filesystem::create_directories(out, ec);
  const Color white{1, 1, 1}, gold{1, 0.86f, 0.3f};
  struct Icon {
    const char* name;
    Color fill;
    Shape sign;
    Color signColor;
  };
  // The coin's nested Minus takes away a smaller disc less a box, which leaves a ring from 0.48 to
  // 0.62 and an upright bar in its middle.
  const Icon icons[] = {
      {"shield",
       {0.2f, 0.55f, 0.95f},
       Polygon({{0, 0.66f},
                {0.5f, 0.48f},
                {0.46f, -0.05f},
                {0, -0.66f},
                {-0.46f, -0.05f},
                {-0.5f, 0.48f}}),
       white},
      {"speed",
       {1.0f, 0.55f, 0.12f},
       Polygon({{0.12f, 0.7f},
                {-0.38f, -0.04f},
                {-0.02f, -0.04f},
                {-0.14f, -0.7f},
                {0.4f, 0.12f},
                {0.04f, 0.12f}}),
       white},
      {"double_jump",
       {0.2f, 0.75f, 0.38f},
       Union({Chevron(0.62f, 0.42f, 0.26f), Chevron(0.1f, 0.42f, 0.26f),
              Box(-0.42f, -0.62f, 0.42f, -0.46f)}),
       white},
      {"high_jump",
       {0.62f, 0.36f, 0.9f},
       Union({Polygon({{0, 0.7f},
                       {0.42f, 0.2f},
                       {0.15f, 0.2f},
                       {0.15f, -0.3f},
                       {-0.15f, -0.3f},
                       {-0.15f, 0.2f},
                       {-0.42f, 0.2f}}),
              Box(-0.45f, -0.62f, 0.45f, -0.44f)}),
       white},
      {"jetpack",
       {0.9f, 0.25f, 0.25f},
       Union({Box(-0.42f, -0.2f, -0.06f, 0.52f), Box(0.06f, -0.2f, 0.42f, 0.52f),
              Disc(-0.24f, 0.52f, 0.18f), Disc(0.24f, 0.52f, 0.18f),
              Polygon({{-0.4f, -0.26f}, {-0.08f, -0.26f}, {-0.24f, -0.72f}}),
              Polygon({{0.08f, -0.26f}, {0.4f, -0.26f}, {0.24f, -0.72f}})}),
       gold},
      {"coin",
       {0.95f, 0.72f, 0.12f},
       Minus(Disc(0, 0, 0.62f), Minus(Disc(0, 0, 0.48f), Box(-0.1f, -0.34f, 0.1f, 0.34f))),
       {1, 0.93f, 0.55f}},
  };
  // The first failure ends the run with 1; files written before it stay on disk.
  for (const Icon& icon : icons) {
    const auto file = out / (std::string(icon.name) + ".png");
    if (!Write(file, icon.fill, icon.sign, icon.signColor)) {
      std::fprintf(stderr, "error: cannot write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("%s\n", file.string().c_str());
  }
  if (!WriteVignette(ui / "damage_vignette.png")) {
    std::fprintf(stderr, "error: cannot write the vignette\n");
    return 1;
  }
  // The shirts are the skins' materials.
  const struct {
    const char* name;
    Color shirt;
  } skins[] = {{"skin_blue", {0.18f, 0.44f, 0.86f}},
               {"skin_red", {0.84f, 0.27f, 0.27f}},
               {"skin_green", {0.25f, 0.64f, 0.36f}},
               {"skin_gold", {0.88f, 0.65f, 0.15f}}};
  std::filesystem::create_directories(ui / "Skins", ec);
  for (const auto& skin : skins) {
    const auto file = ui / "Skins" / (std::string(skin.name) + ".png");
    if (!WriteFigure(file, skin.shirt)) {
      std::fprintf(stderr, "error: cannot write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("%s\n", file.string().c_str());
  }
  if (!WriteFlat(ui / "row_a.png", 0x2B, 0x3D, 0x52) ||
      !WriteFlat(ui / "row_b.png", 0x34, 0x4A, 0x63)) {
    std::fprintf(stderr, "error: cannot write the row backgrounds\n");
    return 1;
  }
  return 0;
}
