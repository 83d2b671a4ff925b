#pragma once
// What the UI canvas asks the renderer to draw this frame, in back-to-front order. Built by the
// UI layer, consumed by the window host's renderer; headless runs never build it.
// Coordinates are screen pixels, origin at the bottom-left, y up.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Engine;
}

namespace engine::ui {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct DrawCommand {
  enum class Kind : uint8_t { Image, Text } kind = Kind::Image;
  // Corners of the element's rect after rotation and scale: bottom-left, top-left, top-right,
  // bottom-right.
  glm::vec2 corners[4];
  Color color = Color::White();  // alpha already multiplied by enclosing canvas groups

  // Image. An empty texture draws the colour alone.
  std::string_view texture;      // content path of a PNG ("Textures/UI/button.png")
  glm::vec4 uvRect{0, 0, 1, 1};  // u0, v0, u1, v1 of the sprite inside its texture
  glm::vec4 border{0, 0, 0, 0};  // sliced: left, bottom, right, top, in texture pixels
  float pixelsPerUnit = 1;       // texture pixels per screen pixel for the slice borders
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // as the fill method counts its origins
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;  // sliced: false leaves the middle out

  // Text, laid out by the renderer inside the rect.
  std::string_view text;
  float fontSize = 32;    // pixels
  float minFontSize = 0;  // above 0: a text too tall for its rect shrinks down to this
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;

  // Clipping by an enclosing mask (scroll views): x0, y0, x1, y1 in pixels.
  bool clip = false;
  glm::vec4 clipRect{0, 0, 0, 0};
};

struct DrawList {
  glm::vec2 screenSize{0, 0};
  std::vector<DrawCommand> commands;  // string views point into live components: draw at once
  void Clear() { commands.clear(); }
};

// Lays out every active canvas of `engine` for a screen of `screenSize` pixels and fills `out`.
void BuildDrawList(Engine& engine, glm::vec2 screenSize, DrawList& out);

}  // namespace engine::ui
