#pragma once
// A picture, or a plain coloured rect without one: simple, nine-sliced or filled (progress
// bars, radial timers).
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* s) { sprite_ = s; }
  // Shows a whole texture by its content path, without a sprite asset.
  void SetTexture(std::string path);
  // The texture drawn: the sprite's, else the one set directly.
  const std::string& texture() const;

  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float pixelsPerUnitMultiplier = 1;
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = math::Clamp01(v); }

  // The sprite's size in canvas units (its pixels, at the canvas's reference pixels per unit).
  Vector2 NativeSize() const;
  // Resizes the rect to the native size, keeping its anchors.
  void SetNativeSize();

  Rect DrawRect(const Rect& rect) const override;
  void FillCommand(DrawCommand& c, const DrawContext& context) const override;

  static void Reflect(Reflector<Image>& r);

 private:
  const Sprite* sprite_ = nullptr;
  std::string texture_;
  float fillAmount_ = 1;
};

}  // namespace engine::ui
