#pragma once
// Alpha of one colour property, on one material or on all of a renderer's own copies.
#include <string_view>

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class RenderUltilities {
 public:
  static void SetAlpha(engine::Renderer& renderer, std::string_view colorName, float alpha);
  static void SetAlpha(engine::Material& material, std::string_view colorName, float alpha);
};
