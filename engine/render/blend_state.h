#pragma once
// How a material's colour meets the framebuffer, read from the blend properties game code writes
// ("_SrcBlend", "_DstBlend", "_ZWrite", the alpha keywords and the render queue).
#include <cstdint>

namespace engine {

// Numbered as the blend properties store them.
enum class BlendFactor : uint8_t {
  Zero = 0,
  One = 1,
  DstColor = 2,
  SrcColor = 3,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcColor = 6,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
  SrcAlphaSaturate = 9,
  OneMinusSrcAlpha = 10,
};

namespace render_queue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kTransparent = 3000;  // and above: sorted back to front
}  // namespace render_queue

struct BlendState {
  BlendFactor src = BlendFactor::One;
  BlendFactor dst = BlendFactor::Zero;
  bool zWrite = true;
  bool premultiply = false;  // the shader multiplies its colour by its alpha
  bool transparent = false;  // drawn in the transparent pass
  bool blending() const { return !(src == BlendFactor::One && dst == BlendFactor::Zero); }
  friend bool operator==(const BlendState&, const BlendState&) = default;
};

}  // namespace engine
