#pragma once
// A polyline drawn as a ribbon that turns to face the camera: one point after another, its width
// and colour running from the start values to the end values along the points. The points are
// world positions, or positions in the object's space (moving with it) when `useWorldSpace` is
// off. Drawn with the transparent pass; its material, when it has one, only tints it further.
//
//   {"$type": "LineRenderer", "positions": [[0, 1, 0], [0, 1, 5]], "startWidth": 0.2,
//    "startColor": "#FFD400", "useWorldSpace": false}
#include <span>
#include <vector>

#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;  // a last segment back to the first point

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first points; new ones sit at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (Get gives the origin).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::span<const Vector3> positions);
  // As set: in world space, or in the object's space without `useWorldSpace`.
  const std::vector<Vector3>& positions() const { return positions_; }
  // The point's place in the world either way.
  Vector3 WorldPosition(int index) const;

  // Width and colour at `t` in 0..1 along the points.
  float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }
  Color ColorAt(float t) const;

  Bounds bounds() const override;

  void OnEnable() override { RenderScene::Register(this, renderSlot_); }
  void OnDisable() override { RenderScene::Unregister(this, renderSlot_); }

  static void Reflect(Reflector<LineRenderer>& r) {
    r.Base<Renderer>()
        .Field("positions", &LineRenderer::positions_)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth);
    r.Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
  }

 private:
  std::vector<Vector3> positions_;
  RenderSlot renderSlot_;
};

}  // namespace engine
