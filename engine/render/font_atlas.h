#pragma once
// Glyph atlases baked from a TrueType font, one per size bucket and weight, each baked once on
// first use. Text of any size is drawn from the nearest bucket at or above it, scaled.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Glyph {
  float u0, v0, u1, v1;            // in the atlas, v down from its first row
  float left, top, right, bottom;  // box from the pen at the baseline, y down, in pixels
  float advance;
};

class FontAtlas {
 public:
  // Bakes `ttf` (read only while baking) at `pixelSize` pixels to the em; invalid when the font
  // data is unusable.
  FontAtlas(const std::vector<uint8_t>& ttf, float pixelSize);
  bool valid() const { return !pixels_.empty(); }

  float pixelSize() const { return pixelSize_; }
  float ascent() const { return ascent_; }
  float lineHeight() const { return lineHeight_; }
  // The glyph of a codepoint, or of '?' when the atlas lacks it.
  const Glyph& Find(uint32_t codepoint) const;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // one byte of coverage a texel
  uint32_t texture = 0;  // the renderer's handle once uploaded

 private:
  struct Range {
    uint32_t first, count, offset;
  };
  const Glyph* Lookup(uint32_t codepoint) const;
  float pixelSize_;
  float ascent_ = 0, lineHeight_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::vector<Range> ranges_;
  std::vector<Glyph> glyphs_;
  Glyph fallback_{};
};

// The regular and bold fonts and their atlases.
class FontLibrary {
 public:
  // Missing files log once and leave that weight without text.
  FontLibrary(std::string regularPath, std::string boldPath);
  ~FontLibrary();

  // The atlas to draw `size` pixel text with, and the scale from its glyphs to that size.
  FontAtlas* Atlas(bool bold, float size, float& scale);
  // Every atlas baked so far (for the renderer's upload and clean-up).
  template <class F>
  void ForEachAtlas(F&& f) {
    for (auto& weight : atlases_)
      for (auto& a : weight)
        if (a) f(*a);
  }

  static constexpr std::array<float, 9> kBuckets = {12, 16, 20, 24, 32, 40, 48, 64, 96};

 private:
  std::string paths_[2];
  std::vector<uint8_t> data_[2];
  bool tried_[2] = {false, false};
  std::array<std::unique_ptr<FontAtlas>, kBuckets.size()> atlases_[2];
};

// Decodes one UTF-8 sequence at `i`, moving `i` past it; malformed bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace engine
