#include "kit/canvas_ui_extension.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace KeltoExtension::CanvasUIExtension {

using engine::Vector2;
using engine::Vector3;

void SetSprite(engine::ui::Image& image, const engine::ui::Sprite* sprite, bool nativeSize) {
  image.SetSprite(sprite);
  if (nativeSize) image.SetNativeSize();
}

void SetAlpha(engine::ui::Graphic& graphic, float alpha) {
  engine::Color c = graphic.color();
  c.a = alpha;
  graphic.SetColor(c);
}

void SetPivot(engine::ui::RectTransform& rect, Vector2 pivot) {
  const Vector2 size = rect.rect().size();
  const Vector2 shift = (pivot - rect.pivot()) * size;
  const Vector2 anchored = rect.anchoredPosition();
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(anchored + shift);
}

Vector2 ConvertToCanvasAnchorPos(const engine::Camera& camera, const Vector3& world,
                                 const engine::ui::RectTransform& canvas) {
  Vector3 screen = camera.WorldToScreenPoint(world);
  const bool behind = screen.z <= 0;
  // On the camera's plane the projection divides by a tiny positive stand-in, which keeps the
  // point on its own side: only what lies truly behind comes out mirrored.
  if (screen.z < 0) {
    // The projection mirrors what lies behind through the centre; turn it back to its side.
    const engine::Application& app = engine::Application::Current();
    const Vector2 centre(static_cast<float>(app.screenWidth) * 0.5f,
                         static_cast<float>(app.screenHeight) * 0.5f);
    screen = Vector3(centre - (Vector2(screen) - centre), screen.z);
  }
  Vector2 local;
  if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          canvas, Vector2(screen), local))
    return {0, 0};
  if (!behind) return local;

  const engine::ui::Rect r = canvas.rect();
  const Vector2 centre = r.center();
  const Vector2 offset = local - centre;
  const Vector2 half = r.size() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return local;
  if (glm::length(offset) < 1e-3f) return centre + Vector2(0, -half.y);
  // How far out along its direction the edge is; points already beyond it stay where they are.
  const float reach = std::max(std::abs(offset.x) / half.x, std::abs(offset.y) / half.y);
  return reach < 1 ? centre + offset / reach : local;
}

}  // namespace KeltoExtension::CanvasUIExtension
