#pragma once
// UI conveniences: pictures, fades, pivots and world points placed on a canvas.
#include "engine/core/math.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Graphic;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine::ui

namespace KeltoExtension::CanvasUIExtension {

// Shows `sprite` in the image, resized to the picture's own size when `nativeSize` is set.
void SetSprite(engine::ui::Image& image, const engine::ui::Sprite* sprite, bool nativeSize = false);
// Changes only the alpha of an image's or a text's colour.
void SetAlpha(engine::ui::Graphic& graphic, float alpha);
// Moves the pivot without moving the rect on screen.
void SetPivot(engine::ui::RectTransform& rect, engine::Vector2 pivot);
// Where `world` shows through `camera`, as the anchored position of a child of `canvas` whose
// anchors sit on the canvas's pivot (a centred pivot gives (0, 0) for the screen's centre). A
// point behind the camera never lands inside the canvas: it is pushed out to the canvas's edge
// on its own side (straight down for one dead behind), where an off-screen marker belongs.
engine::Vector2 ConvertToCanvasAnchorPos(const engine::Camera& camera, const engine::Vector3& world,
                                         const engine::ui::RectTransform& canvas);

}  // namespace KeltoExtension::CanvasUIExtension
