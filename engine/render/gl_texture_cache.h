#pragma once
// GL textures by content path, each loaded once. A missing or unreadable picture logs once and
// draws white from then on.
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Content;

struct GlTexture {
  GLuint id = 0;
  int width = 1, height = 1;
};

class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // Where texture paths are read from; without content they name files as they stand.
  void SetContent(const Content* content) { content_ = content; }
  // "Textures/a.png" under the content root; an empty path is white.
  const GlTexture& Get(std::string_view path);
  const GlTexture& white() const { return white_; }
  // A soft round dot, the particles' default.
  const GlTexture& dot() const { return dot_; }

  // An RGBA8 texture, top row first as files store them, flipped so v grows upwards.
  static GlTexture Upload(int w, int h, const uint8_t* rgbaTopFirst, bool mipmaps);

 private:
  const Content* content_ = nullptr;
  std::map<std::string, GlTexture, std::less<>> cache_;
  GlTexture white_, dot_;
};

}  // namespace engine
