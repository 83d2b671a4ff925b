/*
 * Turns an image's settings into what gets drawn. The texture comes from the sprite when there is
 * one, else from the path; DrawRect fits the element's rect to the sprite's aspect, and
 * FillCommand writes the texture, slice and fill fields of the command.
 */
#include "engine/ui/image.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Image::Reflect(Reflector<Image>& r) {
  r.Base<Graphic>();
  r.Field("sprite", &Image::sprite_)
      .Field("texture", &Image::texture_)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillCenter", &Image::fillCenter)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

// Drops the sprite, because texture() prefers it and would hide the new path.
void Image::SetTexture(std::string path) {
  texture_ = std::move(path);
  sprite_ = nullptr;
}

const std::string& Image::texture() const { return sprite_ ? sprite_->texture : texture_; }

Vector2 Image::NativeSize() const {
  if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {0, 0};
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  // A 200 x 100 pixel sprite at 200 pixels per unit, with a reference of 100, measures 100 x 50.
  return sprite_->size() * (reference / sprite_->pixelsPerUnit);
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  const Vector2 size = NativeSize();
  // Collapses the anchors to a point so that sizeDelta alone is the size; stretched anchors would
  // add their share of the parent.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

Rect Image::DrawRect(const Rect& rect) const {
  if (!preserveAspect || !sprite_ || type == ImageType::Sliced) return rect;
  const Vector2 native = sprite_->size();
  if (native.x <= 0 || native.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // Shrinks one side, keeping the sprite's pivot where the rect's pivot point is.
  const float aspect = native.x / native.y;
  Rect r = rect;
  const RectTransform* rt = rectTransform();
  const Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f);
  // A square sprite in a 200 x 100 rect gets width 100, and a pivot x of 0.5 moves x by 50.
  if (rect.width / rect.height > aspect) {
    r.width = rect.height * aspect;
    r.x += (rect.width - r.width) * pivot.x;
  } else {
    r.height = rect.width / aspect;
    r.y += (rect.height - r.height) * pivot.y;
  }
  return r;
}

void Image::FillCommand(DrawCommand& c, const DrawContext& context) const {
  c.kind = DrawCommand::Kind::Image;
  c.texture = texture();
  c.imageType = type;
  if (sprite_) {
    c.uvRect = sprite_->uvRect();
    c.border = sprite_->border;
    const float perUnit =
        sprite_->pixelsPerUnit / context.referencePixelsPerUnit * pixelsPerUnitMultiplier;
    // Dividing by worldScale turns texture pixels per local unit into texture pixels per screen
    // pixel: 1 at scale 2 gives 0.5.
    c.pixelsPerUnit = context.worldScale > 0 ? perUnit / context.worldScale : perUnit;
  }
  c.fillCenter = fillCenter;
  c.fillMethod = fillMethod;
  c.fillOrigin = fillOrigin;
  c.fillAmount = type == ImageType::Filled ? fillAmount_ : 1.0f;
  c.fillClockwise = fillClockwise;
}

}  // namespace engine::ui
