/*
 * Exposes the texture path and uv rect to reflection, along with Graphic's fields.
 */
#include "engine/ui/raw_image.h"

#include "engine/content/reflector.h"

namespace engine::ui {

void RawImage::Reflect(Reflector<RawImage>& r) {
  r.Base<Graphic>();
  r.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine::ui
