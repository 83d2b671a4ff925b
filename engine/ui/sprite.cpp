/*
 * Finds the pixel size of a sprite's texture and turns pixel rects into texture coordinates. A
 * sprite loaded as data takes its size from its own fields or, in OnLoaded, from the PNG header; a
 * PNG loaded directly is decoded and passes its size to FromTexture. Both ways end in
 * FillFromTextureSize, which supplies the whole-texture rect.
 */
#include "engine/ui/sprite.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/content/reflector.h"
#include "engine/core/engine.h"
#include "engine/render/image_io.h"

namespace engine::ui {

void Sprite::Reflect(Reflector<Sprite>& r) {
  r.Field("texture", &Sprite::texture)
      .Field("rect", &Sprite::rect)
      .Field("border", &Sprite::border)
      .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
      .Field("pivot", &Sprite::pivot)
      .Field("textureSize", &Sprite::textureSize);
}

std::unique_ptr<Sprite> Sprite::FromTexture(std::string path, Vector2 size) {
  auto s = std::make_unique<Sprite>();
  s->texture = std::move(path);
  s->textureSize = size;
  s->FillFromTextureSize();
  return s;
}

// A rect with a width or height stays as given, and an unknown texture size leaves the rect empty.
void Sprite::FillFromTextureSize() {
  if (rect.z == 0 && rect.w == 0 && textureSize.x > 0 && textureSize.y > 0)
    rect = {0, 0, textureSize.x, textureSize.y};
}

void Sprite::OnLoaded() {
  // Finding the file needs a current engine with Content. Without them, or when the read fails,
  // the size stays as it was and uvRect() falls back to the whole texture.
  if ((textureSize.x <= 0 || textureSize.y <= 0) && !texture.empty() && Engine::HasCurrent())
    if (Content* content = Engine::Current().Find<Content>())
      ReadPngSize(content->FileOf(texture), textureSize);
  FillFromTextureSize();
}

// A rect of {32, 0, 32, 64} in a 128 by 64 texture gives {0.25, 0, 0.5, 1}.
Vector4 Sprite::uvRect() const {
  if (textureSize.x <= 0 || textureSize.y <= 0 || (rect.z == 0 && rect.w == 0)) return {0, 0, 1, 1};
  return {rect.x / textureSize.x, rect.y / textureSize.y, (rect.x + rect.z) / textureSize.x,
          (rect.y + rect.w) / textureSize.y};
}

// The first 24 bytes suffice: signature, chunk length, the IHDR tag, then width at 16 and height
// at 20. `out` is written on success alone.
bool ReadPngSize(const std::string& file, Vector2& out) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != kSignature[i]) return false;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
  // PNG integers are big-endian: 0, 0, 1, 0 reads as 256. The casts come before the shifts to keep
  // a high top byte out of an int's sign bit.
  auto be32 = [&](int at) {
    return static_cast<uint32_t>(h[at]) << 24 | static_cast<uint32_t>(h[at + 1]) << 16 |
           static_cast<uint32_t>(h[at + 2]) << 8 | static_cast<uint32_t>(h[at + 3]);
  };
  out = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
  return true;
}

// `file` is what gets read, while `path` is kept as the sprite's texture. Failure throws
// ContentError instead of returning null.
std::unique_ptr<DataAsset> ImportPngSprite(const std::string& file, std::string_view path) {
  const std::string bytes = Content::ReadFile(file);
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (!bytes.starts_with(kSignature)) throw ContentError(file, "", "not a PNG picture");
  // Decoded whole, so a cut or corrupt picture stops the load headless too, not only the draw.
  Image image;
  if (!DecodeImage(bytes, image))
    throw ContentError(file, "", "a broken PNG picture (it does not decode)");
  return Sprite::FromTexture(std::string(path),
                             {static_cast<float>(image.width), static_cast<float>(image.height)});
}

}  // namespace engine::ui
