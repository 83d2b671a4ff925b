/*
 * Builds the triangles for UI images and text. Each Add call turns the command's corners into a
 * Frame, drops empty or fully transparent commands, picks a batch and then emits vertices. Vertex
 * stamps the current colour and counts into the last batch, so Batch has to run before it. Image
 * shapes are worked out in fractions of the rect from 0 to 1, text in the rect's own units, and
 * Frame::Map carries both to the screen. Output piles up until Clear.
 */
#include "engine/render/ui_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font_atlas.h"

namespace engine {
namespace {

// Clamping first keeps bright colours from wrapping round: 1.2 gives 255, and 0.5 gives 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

// Where a ray from `c` (inside or on the unit square) leaves the square.
glm::vec2 Exit(glm::vec2 c, float degrees) {
  // Each axis gives the distance to the side the ray heads for, and the nearer side wins. From
  // (0.5, 0.5) at 0 degrees, x gives 0.5 and y is skipped, so the exit is (1, 0.5).
  const glm::vec2 d(std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad));
  float t = 1e9f;
  for (int axis = 0; axis < 2; ++axis) {
    // The cosine of 90 degrees is not exactly zero in float; dividing by it would give a
    // meaningless distance.
    if (std::abs(d[axis]) < 1e-6f) continue;
    const float bound = d[axis] > 0 ? 1.0f : 0.0f;
    t = std::min(t, (bound - c[axis]) / d[axis]);
  }
  return glm::clamp(c + d * std::max(t, 0.0f), glm::vec2(0), glm::vec2(1));
}

}  // namespace

void UiGeometry::Clear() {
  vertices_.clear();
  batches_.clear();
}

void UiGeometry::Batch(uint32_t texture, const ui::DrawCommand& c) {
  // Set before the early return below: commands that share a batch may still differ in colour,
  // which travels with each vertex.
  color_[0] = Byte(c.color.r);
  color_[1] = Byte(c.color.g);
  color_[2] = Byte(c.color.b);
  color_[3] = Byte(c.color.a);
  const uint32_t at = static_cast<uint32_t>(vertices_.size());
  if (!batches_.empty()) {
    UiBatch& last = batches_.back();
    // Only the last batch can be extended, which keeps the draw order: textures A, B, A make three
    // batches. Clip rectangles matter only when clipping is on.
    if (last.texture == texture && last.clip == c.clip && (!c.clip || last.clipRect == c.clipRect))
      return;
    // The last command may have emitted nothing, such as a fill of 0; its empty batch gives way to
    // the new one.
    if (last.count == 0) batches_.pop_back();
  }
  batches_.push_back({texture, c.clip, c.clipRect, at, 0});
}

void UiGeometry::Vertex(glm::vec2 p, glm::vec2 uv) {
  vertices_.push_back({Vector3(p, 0), uv, {color_[0], color_[1], color_[2], color_[3]}});
  ++batches_.back().count;
}

void UiGeometry::Quad(const Frame& f, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi) {
  // Slices without a border arrive here with no width or height and emit nothing.
  if (hi.x <= lo.x || hi.y <= lo.y) return;
  const glm::vec2 a = f.Map(lo.x * f.width, lo.y * f.height);
  const glm::vec2 b = f.Map(lo.x * f.width, hi.y * f.height);
  const glm::vec2 cc = f.Map(hi.x * f.width, hi.y * f.height);
  const glm::vec2 d = f.Map(hi.x * f.width, lo.y * f.height);
  Vertex(a, uvLo);
  Vertex(b, {uvLo.x, uvHi.y});
  Vertex(cc, uvHi);
  Vertex(a, uvLo);
  Vertex(cc, uvHi);
  Vertex(d, {uvHi.x, uvLo.y});
}

void UiGeometry::AddImage(const ui::DrawCommand& c, uint32_t texture, glm::vec2 textureSize) {
  // Corner 0 is the origin, corner 3 ends the x axis and corner 1 the y axis. Map divides by width
  // and height, hence the zero check before any use.
  Frame f{c.corners[0], c.corners[3] - c.corners[0], c.corners[1] - c.corners[0], 0, 0};
  f.width = glm::length(f.xAxis);
  f.height = glm::length(f.yAxis);
  if (f.width <= 0 || f.height <= 0 || c.color.a <= 0) return;
  Batch(texture, c);
  const glm::vec2 uvLo(c.uvRect.x, c.uvRect.y), uvHi(c.uvRect.z, c.uvRect.w);
  switch (c.imageType) {
    case ui::ImageType::Simple:
      Quad(f, {0, 0}, {1, 1}, uvLo, uvHi);
      break;
    case ui::ImageType::Sliced:
      Sliced(c, f, textureSize);
      break;
    case ui::ImageType::Filled:
      Filled(c, f);
      break;
  }
}

void UiGeometry::Sliced(const ui::DrawCommand& c, const Frame& f, glm::vec2 textureSize) {
  const float ppu = c.pixelsPerUnit > 0 ? c.pixelsPerUnit : 1;
  // Borders on screen, shrunk together when the rect is smaller than both of them.
  float l = c.border.x / ppu, b = c.border.y / ppu, r = c.border.z / ppu, t = c.border.w / ppu;
  // Borders of 30 and 50 in a width of 40 get k = 0.5 and become 15 and 25. The texture borders
  // below stay whole, so corners are squeezed, not cropped.
  if (l + r > f.width) {
    const float k = f.width / (l + r);
    l *= k;
    r *= k;
  }
  if (b + t > f.height) {
    const float k = f.height / (b + t);
    b *= k;
    t *= k;
  }
  const glm::vec2 size = glm::max(textureSize, glm::vec2(1));
  const float xs[4] = {0, l / f.width, 1 - r / f.width, 1};
  const float ys[4] = {0, b / f.height, 1 - t / f.height, 1};
  const float us[4] = {c.uvRect.x, c.uvRect.x + c.border.x / size.x,
                       c.uvRect.z - c.border.z / size.x, c.uvRect.z};
  const float vs[4] = {c.uvRect.y, c.uvRect.y + c.border.y / size.y,
                       c.uvRect.w - c.border.w / size.y, c.uvRect.w};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      Quad(f, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
}

void UiGeometry::Filled(const ui::DrawCommand& c, const Frame& f) {
  const float amount = math::Clamp01(c.fillAmount);
  if (amount <= 0) return;
  const glm::vec2 uvLo(c.uvRect.x, c.uvRect.y), uvHi(c.uvRect.z, c.uvRect.w);
  // Texture coordinates are cut by the same fractions, so a partial fill reveals the image without
  // stretching it.
  const auto part = [&](glm::vec2 lo, glm::vec2 hi) {
    Quad(f, lo, hi, Lerp(uvLo, uvHi, lo), Lerp(uvLo, uvHi, hi));
  };
  // The mask keeps the origin within the four-entry tables below.
  const int origin = c.fillOrigin & 3;
  const float cw = c.fillClockwise ? -1.0f : 1.0f;  // clockwise turns towards smaller angles
  switch (c.fillMethod) {
    case ui::FillMethod::Horizontal:
      origin == 0 ? part({0, 0}, {amount, 1}) : part({1 - amount, 0}, {1, 1});
      break;
    case ui::FillMethod::Vertical:
      origin == 0 ? part({0, 0}, {1, amount}) : part({0, 1 - amount}, {1, 1});
      break;
    case ui::FillMethod::Radial90: {
      // Bottom-left, top-left, top-right, bottom-right corners; each spans a quarter turn.
      const glm::vec2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      const float from[4] = {0, 270, 180, 90};
      // `from` is the smaller angle of the quarter inside the square, so a clockwise fill starts
      // 90 further on. From the bottom-left corner at amount 0.5 it runs from 90 down to 45.
      const float start = c.fillClockwise ? from[origin] + 90 : from[origin];
      Radial(c, f, centres[origin], start, cw * 90 * amount);
      break;
    }
    case ui::FillMethod::Radial180: {
      // Bottom, left, top, right edges; each spans a half turn.
      const glm::vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      const float from[4] = {0, 270, 180, 90};
      const float start = c.fillClockwise ? from[origin] + 180 : from[origin];
      Radial(c, f, centres[origin], start, cw * 180 * amount);
      break;
    }
    case ui::FillMethod::Radial360: {
      // Starting at the bottom, right, top or left.
      const float from[4] = {270, 0, 90, 180};
      // A full circle starts on the same ray in both directions, so clockwise needs no offset.
      Radial(c, f, {0.5f, 0.5f}, from[origin], cw * 360 * amount);
      break;
    }
  }
}

void UiGeometry::Radial(const ui::DrawCommand& c, const Frame& f, glm::vec2 centre, float startDeg,
                        float sweepDeg) {
  // The swept part of the square is a fan from the centre through the square's corners that
  // the sweep passes.
  glm::vec2 points[6];
  // Six points suffice: both ends of the sweep and at most four corners.
  int n = 0;
  points[n++] = Exit(centre, startDeg);
  struct Corner {
    float along;
    glm::vec2 p;
  } corners[4];
  int nc = 0;
  const glm::vec2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const glm::vec2& q : square) {
    // A corner that is itself the centre has no angle.
    if (glm::length(q - centre) < 1e-6f) continue;
    const float angle = std::atan2(q.y - centre.y, q.x - centre.x) * math::kRad2Deg;
    float along = sweepDeg >= 0 ? angle - startDeg : startDeg - angle;
    // Wraps the angle, measured along the sweep, into 0 to 360. Clockwise from 270, the
    // bottom-left corner at -135 gives 405, then 45.
    along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
    // Corners at either end are left out, since Exit already yields those points.
    if (along > 1e-4f && along < std::abs(sweepDeg) - 1e-4f) corners[nc++] = {along, q};
  }
  // At most four: an insertion sort (std::sort here trips GCC's bounds analysis at -O3).
  for (int i = 1; i < nc; ++i)
    for (int k = i; k > 0 && corners[k - 1].along > corners[k].along; --k)
      std::swap(corners[k - 1], corners[k]);
  for (int i = 0; i < nc; ++i) points[n++] = corners[i].p;
  points[n++] = Exit(centre, startDeg + sweepDeg);

  const glm::vec2 uvLo(c.uvRect.x, c.uvRect.y), uvHi(c.uvRect.z, c.uvRect.w);
  const auto emit = [&](glm::vec2 s) {
    Vertex(f.Map(s.x * f.width, s.y * f.height), Lerp(uvLo, uvHi, s));
  };
  for (int i = 0; i + 1 < n; ++i) {
    emit(centre);
    emit(points[i]);
    emit(points[i + 1]);
  }
}

void UiGeometry::BreakLines(std::string_view text, const FontAtlas& atlas, float scale,
                            float limit, bool wrap) {
  lines_.clear();
  size_t lineBegin = 0, lastSpace = std::string_view::npos;
  float width = 0, widthAtSpace = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    const uint32_t cp = NextCodepoint(text, i);
    if (cp == '\n') {
      lines_.push_back({lineBegin, at, width});
      lineBegin = i;
      width = 0;
      lastSpace = std::string_view::npos;
      continue;
    }
    const float advance = atlas.Find(cp).advance * scale;
    // Spaces never force a break, and a line holds at least one character however small the limit
    // is.
    if (wrap && cp != ' ' && width + advance > limit && at > lineBegin) {
      if (lastSpace != std::string_view::npos) {
        lines_.push_back({lineBegin, lastSpace, widthAtSpace});
        // The space at the break is dropped: width 90, with 50 before a space of 5, leaves 35 on
        // the new line.
        width -= widthAtSpace + atlas.Find(' ').advance * scale;
        lineBegin = lastSpace + 1;
      } else {
        lines_.push_back({lineBegin, at, width});
        lineBegin = at;
        width = 0;
      }
      lastSpace = std::string_view::npos;
    }
    if (cp == ' ') {
      lastSpace = at;
      widthAtSpace = width;
    }
    width += advance;
  }
  // Added even when empty, so "a\n" counts as two lines.
  lines_.push_back({lineBegin, text.size(), width});
}

void UiGeometry::AddText(const ui::DrawCommand& c, const FontAtlas& atlas, float scale) {
  Frame f{c.corners[0], c.corners[3] - c.corners[0], c.corners[1] - c.corners[0], 0, 0};
  f.width = glm::length(f.xAxis);
  f.height = glm::length(f.yAxis);
  if (f.width <= 0 || f.height <= 0 || c.text.empty() || c.color.a <= 0) return;

  const std::string_view text = c.text;
  BreakLines(text, atlas, scale, f.width, c.wrap);
  // Too tall for its rect: shrink towards the smallest size allowed until it fits.
  if (c.minFontSize > 0 && c.minFontSize < c.fontSize) {
    const float least = scale * c.minFontSize / c.fontSize;
    // Smaller glyphs may need fewer lines, so each step breaks the text again. The loop ends at
    // `least` even if the text is still too tall.
    while (scale > least &&
           atlas.lineHeight() * scale * static_cast<float>(lines_.size()) > f.height) {
      scale = std::max(least, scale * 0.92f);
      BreakLines(text, atlas, scale, f.width, c.wrap);
    }
  }

  const float lineHeight = atlas.lineHeight() * scale;
  const float total = lineHeight * static_cast<float>(lines_.size());
  const int anchor = static_cast<int>(c.alignment);
  const int row = anchor / 3, column = anchor % 3;  // upper, middle, lower; left, centre, right
  // Measured up from the rect's bottom: height 100 and total 40 give 100, 70 or 40.
  const float top = row == 0 ? f.height : (row == 1 ? (f.height + total) * 0.5f : total);

  Batch(atlas.texture, c);
  float baseline = top - atlas.ascent() * scale;
  for (const Line& line : lines_) {
    // Trailing spaces do not push a centred or right-aligned line off its place.
    float lineWidth = line.width;
    for (size_t e = line.end; e > line.begin && text[e - 1] == ' '; --e)
      lineWidth -= atlas.Find(' ').advance * scale;
    float pen =
        column == 0 ? 0 : (column == 1 ? (f.width - lineWidth) * 0.5f : f.width - lineWidth);
    for (size_t i = line.begin; i < line.end;) {
      // NextCodepoint moves i on, so the loop has no step of its own.
      const Glyph& g = atlas.Find(NextCodepoint(text, i));
      if (g.right > g.left) {
        // Glyph offsets grow downwards while the rect's y grows upwards, hence the subtraction.
        const glm::vec2 a = f.Map(pen + g.left * scale, baseline - g.bottom * scale);
        const glm::vec2 b = f.Map(pen + g.left * scale, baseline - g.top * scale);
        const glm::vec2 cc = f.Map(pen + g.right * scale, baseline - g.top * scale);
        const glm::vec2 d = f.Map(pen + g.right * scale, baseline - g.bottom * scale);
        Vertex(a, {g.u0, g.v1});
        Vertex(b, {g.u0, g.v0});
        Vertex(cc, {g.u1, g.v0});
        Vertex(a, {g.u0, g.v1});
        Vertex(cc, {g.u1, g.v0});
        Vertex(d, {g.u1, g.v1});
      }
      pen += g.advance * scale;
    }
    baseline -= lineHeight;
  }
}

}  // namespace engine
