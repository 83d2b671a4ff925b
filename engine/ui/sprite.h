#pragma once
// A picture for images: a texture (content path of a PNG) and the part of it to show.
//
//   {"$type": "Sprite", "texture": "Textures/UI/round.png", "border": [12, 12, 12, 12]}
//
// Without a rect the whole texture is used; its size comes from the PNG header. A PNG path
// loads as a sprite of the whole file: content.Load<Sprite>("Textures/UI/round.png").
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/data_asset.h"
#include "engine/core/math.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class Sprite : public DataAsset {
 public:
  std::string texture;
  Vector4 rect{0, 0, 0, 0};    // x, y, width, height in texture pixels, from the lower left
  Vector4 border{0, 0, 0, 0};  // left, bottom, right, top, in texture pixels (sliced images)
  float pixelsPerUnit = 100;
  Vector2 pivot{0.5f, 0.5f};
  Vector2 textureSize{0, 0};  // read from the PNG when not given

  // A sprite of a whole texture; `textureSize` may stay unknown (then the native size is 0).
  static std::unique_ptr<Sprite> FromTexture(std::string path, Vector2 textureSize = {0, 0});

  Vector2 size() const { return {rect.z, rect.w}; }
  // u0, v0, u1, v1 inside the texture; the whole texture when its size is unknown.
  Vector4 uvRect() const;

  void OnLoaded() override;
  static void Reflect(Reflector<Sprite>& r);

 private:
  void FillFromTextureSize();
};

// Width and height from a PNG file's header; false when the file is missing or no PNG.
bool ReadPngSize(const std::string& file, Vector2& out);

// Content importer for ".png": a sprite of the whole picture.
std::unique_ptr<DataAsset> ImportPngSprite(const std::string& file, std::string_view path);

}  // namespace engine::ui
