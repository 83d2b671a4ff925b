#pragma once
// How a material's colour meets the framebuffer, read from its blend properties ("_SrcBlend",
// "_DstBlend", "_ZWrite"), its alpha keywords and its render queue. Game code writes them through
// the typed setters of Material; content files name them as these properties.
#include <cstdint>
#include <optional>
#include <string_view>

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

// A stored factor, or nothing when the number is none.
inline std::optional<BlendFactor> BlendFactorFrom(int v) {
  if (v < 0 || v > static_cast<int>(BlendFactor::OneMinusSrcAlpha)) return std::nullopt;
  return static_cast<BlendFactor>(v);
}

// How a surface is meant to be drawn, numbered as the mode properties store them.
enum class RenderMode : uint8_t { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// The shader variants the alpha keywords switch on.
enum class MaterialKeyword : uint8_t { AlphaTest, AlphaBlend, AlphaPremultiply };

constexpr std::string_view KeywordName(MaterialKeyword k) {
  switch (k) {
    case MaterialKeyword::AlphaTest:
      return "_ALPHATEST_ON";
    case MaterialKeyword::AlphaBlend:
      return "_ALPHABLEND_ON";
    case MaterialKeyword::AlphaPremultiply:
      return "_ALPHAPREMULTIPLY_ON";
  }
  return {};
}

// The properties the blend state is read from, and the one a render mode is kept in.
namespace material_property {
inline constexpr std::string_view kSrcBlend = "_SrcBlend";
inline constexpr std::string_view kDstBlend = "_DstBlend";
inline constexpr std::string_view kZWrite = "_ZWrite";
inline constexpr std::string_view kMode = "_Mode";
}  // namespace material_property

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
