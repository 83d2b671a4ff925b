#pragma once
// A textured quad in the world, facing along the object's -z (towards a camera that looks at it
// along +z), centred on the object. Drawn with the transparent pass; its material, when it has
// one, only tints it further.
#include <cstdint>
#include <string>

#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::string sprite;  // content path of a PNG; empty draws the colour alone
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  Vector2 size{1, 1};    // world units, before the object's scale
  int sortingOrder = 0;  // higher draws later among sprites at the same distance

  Bounds bounds() const override;

  void OnEnable() override { RenderScene::Register(this, renderSlot_); }
  void OnDisable() override { RenderScene::Unregister(this, renderSlot_); }

  static void Reflect(Reflector<SpriteRenderer>& r) {
    r.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color);
    r.Field("flipX", &SpriteRenderer::flipX).Field("flipY", &SpriteRenderer::flipY);
    r.Field("size", &SpriteRenderer::size).Field("sortingOrder", &SpriteRenderer::sortingOrder);
  }

 private:
  RenderSlot renderSlot_;
};

}  // namespace engine
