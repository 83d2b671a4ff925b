/*
 * Bakes ranges of a TrueType font into coverage atlases with stb_truetype, picks an atlas for a
 * text size, and decodes UTF-8 into the codepoints to look up. FontLibrary reads a font file on
 * the first request for its weight and bakes a bucket when a size first needs it. Inside an atlas,
 * ranges_ maps a codepoint to an index in glyphs_, which follows the order of kRanges.
 */
#include "engine/render/font_atlas.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

// Latin text with its punctuation and a few symbols game screens use.
struct CodeRange {
  uint32_t first, last;
};
constexpr CodeRange kRanges[] = {
    {0x20, 0x7E},     {0xA0, 0xFF},     {0x100, 0x17F},   {0x2010, 0x2027}, {0x20AC, 0x20AC},
    {0x2122, 0x2122}, {0x2190, 0x2193}, {0x2605, 0x2606}, {0x2713, 0x2714}, {0xFFFD, 0xFFFD},
};

}  // namespace

FontAtlas::FontAtlas(const std::vector<uint8_t>& ttf, float pixelSize) : pixelSize_(pixelSize) {
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
    return;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, pixelSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale;
  // descent is negative below the baseline, so subtracting it adds: 1900, -500 and 0 give 2400
  // font units.
  lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

  std::vector<stbtt_pack_range> ranges;
  std::vector<stbtt_packedchar> packed;
  uint32_t total = 0;
  for (const CodeRange& r : kRanges) {
    // Offsets run on: 0x20 to 0x7E takes 95 places from 0, so 0xA0 starts at 95 and 0x100 at 191.
    ranges_.push_back({r.first, r.last - r.first + 1, total});
    total += r.last - r.first + 1;
  }
  // Sized before the ranges take pointers into it, as growing it later would leave them dangling.
  // The zero fill gives entries that are never packed an advance of 0, which Lookup tests.
  packed.resize(total);
  for (const Range& r : ranges_) {
    stbtt_pack_range pr{};
    // Sizes by the em, as the scale above does; a plain size would mean ascent to descent, and
    // glyphs would not match the line metrics.
    pr.font_size = STBTT_POINT_SIZE(pixelSize);
    pr.first_unicode_codepoint_in_range = static_cast<int>(r.first);
    pr.num_chars = static_cast<int>(r.count);
    pr.chardata_for_range = packed.data() + r.offset;
    ranges.push_back(pr);
  }

  // Small text gains from oversampling; the atlas grows until everything fits.
  const unsigned oversample = pixelSize < 32 ? 2 : 1;
  for (int side = 256; side <= 4096; side *= 2) {
    width_ = side;
    height_ = side;
    pixels_.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, pixels_.data(), side, side, 0, 1, nullptr)) break;
    stbtt_PackSetOversampling(&pc, oversample, oversample);
    stbtt_PackSetSkipMissingCodepoints(&pc, 1);
    const int ok =
        stbtt_PackFontRanges(&pc, ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pc);
    if (ok) break;
    // Cleared after a failed size, so when 4096 fails too, valid() is false.
    pixels_.clear();
  }
  if (pixels_.empty()) return;

  const float iw = 1.0f / static_cast<float>(width_), ih = 1.0f / static_cast<float>(height_);
  glyphs_.reserve(total);
  for (const stbtt_packedchar& c : packed) {
    glyphs_.push_back({static_cast<float>(c.x0) * iw, static_cast<float>(c.y0) * ih,
                       static_cast<float>(c.x1) * iw, static_cast<float>(c.y1) * ih, c.xoff, c.yoff,
                       c.xoff2, c.yoff2, c.xadvance});
  }
  // Needs glyphs_ filled. Without a '?', fallback_ stays zero: no box and no advance.
  if (const Glyph* q = Lookup('?')) fallback_ = *q;
}

// Call only on a valid atlas: ranges_ is filled before baking, glyphs_ after it. For 0xE9 the
// index is 95 + (0xE9 - 0xA0) = 168.
const Glyph* FontAtlas::Lookup(uint32_t codepoint) const {
  for (const Range& r : ranges_)
    if (codepoint >= r.first && codepoint < r.first + r.count) {
      const Glyph& g = glyphs_[r.offset + (codepoint - r.first)];
      // Codepoints the font lacks were skipped and left empty.
      return g.advance > 0 ? &g : nullptr;
    }
  return nullptr;
}

const Glyph& FontAtlas::Find(uint32_t codepoint) const {
  const Glyph* g = Lookup(codepoint);
  return g ? *g : fallback_;
}

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath)
    : paths_{std::move(regularPath), std::move(boldPath)} {}

FontLibrary::~FontLibrary() = default;

FontAtlas* FontLibrary::Atlas(bool bold, float size, float& scale) {
  const int w = bold ? 1 : 0;
  if (!tried_[w]) {
    tried_[w] = true;
    std::ifstream in(paths_[w], std::ios::binary);
    data_[w].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data_[w].empty())
      Log::Error("cannot read the font " + paths_[w] + ": its text is not drawn");
  }
  if (data_[w].empty() || size <= 0) return nullptr;
  // Size 18 stops at bucket 20 with scale 0.9; size 120 ends at the last, 96, with scale 1.25.
  size_t b = 0;
  while (b + 1 < kBuckets.size() && kBuckets[b] < size) ++b;
  auto& atlas = atlases_[w][b];
  // An atlas that failed to bake is kept too, so it is not tried again on each call.
  if (!atlas) atlas = std::make_unique<FontAtlas>(data_[w], kBuckets[b]);
  if (!atlas->valid()) return nullptr;
  scale = size / kBuckets[b];
  return atlas.get();
}

// Needs i < text.size(). The bytes E2 82 AC build up 0x2, then 0x82, then 0x20AC.
uint32_t NextCodepoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t b0 = byte(i);
  int extra = 0;
  uint32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1Fu;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0Fu;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07u;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + static_cast<size_t>(extra) >= text.size()) {
    i = text.size();  // cut short at the end
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const uint8_t b = byte(i + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) {
      // Stops on the offending byte so that it is read next as a start: C3 41 gives U+FFFD, then
      // 'A'.
      i += static_cast<size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3Fu);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace engine
