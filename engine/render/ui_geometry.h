#pragma once
// Turns the UI's draw commands into coloured, textured triangles and batches by texture and clip
// rectangle. Pure geometry: the GL renderer uploads and draws what it builds. Vectors are kept
// between frames, so a steady UI builds without allocating.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/draw_list.h"

namespace engine {

class FontAtlas;

struct ColorVertex {
  Vector3 position;
  glm::vec2 uv;
  uint8_t color[4];
};

struct UiBatch {
  uint32_t texture = 0;
  bool clip = false;
  glm::vec4 clipRect{0};  // x0, y0, x1, y1 in pixels
  uint32_t first = 0;     // vertices, three a triangle
  uint32_t count = 0;
};

class UiGeometry {
 public:
  void Clear();
  // `texture` draws the command's image; `textureSize` in pixels turns slice borders into
  // texture coordinates.
  void AddImage(const ui::DrawCommand& c, uint32_t texture, glm::vec2 textureSize);
  // Lays the command's text out inside its rect with `atlas` glyphs scaled by `scale`.
  void AddText(const ui::DrawCommand& c, const FontAtlas& atlas, float scale);

  const std::vector<ColorVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }

 private:
  // The command's rect: a corner and its two edges, which may be rotated and scaled.
  struct Frame {
    glm::vec2 origin, xAxis, yAxis;
    float width, height;
    glm::vec2 Map(float x, float y) const {
      return origin + xAxis * (x / width) + yAxis * (y / height);
    }
  };
  struct Line {
    size_t begin, end;
    float width;
  };
  void Batch(uint32_t texture, const ui::DrawCommand& c);
  // Breaks the text into lines_ at newlines and, when wrapping, at the last space that fits.
  void BreakLines(std::string_view text, const FontAtlas& atlas, float scale, float limit,
                  bool wrap);
  void Vertex(glm::vec2 p, glm::vec2 uv);
  // A quad over the fractions [s0, s1] x [t0, t1] of the rect.
  void Quad(const Frame& f, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi);
  void Sliced(const ui::DrawCommand& c, const Frame& f, glm::vec2 textureSize);
  void Filled(const ui::DrawCommand& c, const Frame& f);
  void Radial(const ui::DrawCommand& c, const Frame& f, glm::vec2 centre, float startDeg,
              float sweepDeg);

  std::vector<ColorVertex> vertices_;
  std::vector<UiBatch> batches_;
  std::vector<Line> lines_;
  uint8_t color_[4] = {255, 255, 255, 255};
};

}  // namespace engine
