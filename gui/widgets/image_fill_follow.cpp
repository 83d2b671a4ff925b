/*
 * Moves this element each frame to the fill edge of followImage, using two rect references that
 * Start looks up once.
 */
#include "gui/widgets/image_fill_follow.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"

namespace KeltoExtension::GUI {

void ImageFillFollow::Reflect(engine::Reflector<ImageFillFollow>& r) {
  r.Field("followImage", &ImageFillFollow::followImage);
}

void ImageFillFollow::Start() {
  rect = GetComponent<engine::ui::RectTransform>();
  if (engine::ui::Image* image = followImage.Get())
    imageRect = image->GetComponent<engine::ui::RectTransform>();
}

void ImageFillFollow::Update() {
  engine::ui::RectTransform* self = rect.Get();
  engine::ui::RectTransform* bar = imageRect.Get();
  engine::ui::Image* image = followImage.Get();
  if (!self || !bar || !image) return;
  const float width = bar->rect().width;
  // The bar's centre is the zero point, so half the width comes off: a bar 200 wide filled to 0.75
  // gives 150 - 100 = 50.
  self->SetAnchoredPosition({width * image->fillAmount() - width * 0.5f, 0});
}

}  // namespace KeltoExtension::GUI
