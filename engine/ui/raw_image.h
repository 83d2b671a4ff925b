#pragma once
// A texture shown as it is, with a chosen part of it (no sprite, no slicing).
#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
 public:
  std::string texture;
  Vector4 uvRect{0, 0, 1, 1};  // u0, v0, u1, v1

  void FillCommand(DrawCommand& c, const DrawContext&) const override {
    c.kind = DrawCommand::Kind::Image;
    c.texture = texture;
    c.uvRect = uvRect;
  }
  static void Reflect(Reflector<RawImage>& r);
};

}  // namespace engine::ui
