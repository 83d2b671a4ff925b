#pragma once
// A marker riding the fill edge of a horizontal bar anchored at its centre.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace KeltoExtension::GUI {

class ImageFillFollow : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> followImage;
  engine::Ref<engine::ui::RectTransform> rect, imageRect;

  void Start() override;
  void Update() override;

  static void Reflect(engine::Reflector<ImageFillFollow>& r);
};

}  // namespace KeltoExtension::GUI
