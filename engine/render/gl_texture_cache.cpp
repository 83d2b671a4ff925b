/*
 * Turns picture paths into OpenGL textures and keeps each result, failures included, until the
 * cache is destroyed. The constructor makes the two built-in textures and Get loads a path when it
 * is first asked for, both through Upload, which leaves its new texture bound. Construction,
 * loading and destruction need a current GL context.
 */
#include "engine/render/gl_texture_cache.h"

#include <cmath>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/render/image_io.h"

namespace engine {

GlTextureCache::GlTextureCache() {
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = Upload(1, 1, white, false);
  constexpr int kDot = 64;
  std::vector<uint8_t> dot(kDot * kDot * 4, 255);
  for (int y = 0; y < kDot; ++y)
    for (int x = 0; x < kDot; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kDot * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / kDot * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      // A smoothstep of 1 - r: opaque in the middle, clear from the rim outwards. At r = 0.5 it
      // gives 0.25 * 2 = 0.5.
      const float a = r >= 1 ? 0 : (1 - r) * (1 - r) * (3 - 2 * (1 - r));
      dot[static_cast<size_t>(y * kDot + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  dot_ = Upload(kDot, kDot, dot.data(), true);
}

GlTextureCache::~GlTextureCache() {
  // Paths that failed to load hold a copy of white_ with the same GL id, which is deleted once,
  // below.
  for (auto& [path, t] : cache_)
    if (t.id != white_.id) glDeleteTextures(1, &t.id);
  glDeleteTextures(1, &white_.id);
  glDeleteTextures(1, &dot_.id);
}

GlTexture GlTextureCache::Upload(int w, int h, const uint8_t* rgbaTopFirst, bool mipmaps) {
  GlTexture t{0, w, h};
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const size_t row = static_cast<size_t>(w) * 4;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Row by row, bottom first: texture coordinates count v up from the bottom.
  for (int y = 0; y < h; ++y)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, w, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgbaTopFirst + static_cast<size_t>(h - 1 - y) * row);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    // The default minifying filter expects mipmaps; without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return t;
}

const GlTexture& GlTextureCache::Get(std::string_view path) {
  if (path.empty()) return white_;
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  const std::string file = content_ ? content_->FileOf(path) : std::string(path);
  Image image;
  GlTexture t = white_;
  if (LoadImage(file, image))
    t = Upload(image.width, image.height, image.rgba.data(), true);
  else
    Log::Error("cannot read the texture " + file + ": drawing it white");
  // Map entries do not move, so the returned reference survives later insertions.
  return cache_.emplace(std::string(path), t).first->second;
}

}  // namespace engine
