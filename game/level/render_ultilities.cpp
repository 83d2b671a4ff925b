/*
 * Changes only the alpha of a material colour, reading it first so that red, green and blue stay;
 * the renderer overload skips empty material slots.
 */
#include "game/level/render_ultilities.h"

#include "engine/render/renderer.h"

void RenderUltilities::SetAlpha(engine::Renderer& renderer, std::string_view colorName,
                                float alpha) {
  for (engine::Material* m : renderer.materials())
    if (m) SetAlpha(*m, colorName, alpha);
}

void RenderUltilities::SetAlpha(engine::Material& material, std::string_view colorName,
                                float alpha) {
  engine::Color c = material.GetColor(colorName);
  c.a = alpha;
  material.SetColor(colorName, c);
}
