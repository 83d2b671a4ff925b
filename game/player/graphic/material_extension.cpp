/*
 * Sets blend factors, depth writing, shader keywords and render queue together, because each
 * drawing mode needs all of them to agree.
 */
#include "game/player/graphic/material_extension.h"

#include "engine/render/material.h"

namespace MaterialExtension {

using engine::BlendFactor;
using engine::MaterialKeyword;
using engine::RenderMode;

void ToOpaqueMode(engine::Material& m) {
  m.SetRenderMode(RenderMode::Opaque);
  // One and Zero overwrite what is already drawn, so alpha has no effect on the blend.
  m.SetBlend(BlendFactor::One, BlendFactor::Zero);
  m.SetZWrite(true);
  m.SetKeyword(MaterialKeyword::AlphaTest, false);
  m.SetKeyword(MaterialKeyword::AlphaBlend, false);
  m.SetKeyword(MaterialKeyword::AlphaPremultiply, false);
  m.SetRenderQueue(engine::render_queue::kGeometry);
}

void ToTransparentMode(engine::Material& m) {
  // The see-through switch keeps its mode in a property of its own, "_Mode" stays as it was.
  m.SetRenderMode(RenderMode::Transparent, "_RenderingMode");
  // Premultiplied blending, matched by the AlphaPremultiply keyword below: at alpha 0.3 the
  // background keeps 0.7 of its colour, and the source is added unscaled.
  m.SetBlend(BlendFactor::One, BlendFactor::OneMinusSrcAlpha);
  m.SetZWrite(false);
  m.SetKeyword(MaterialKeyword::AlphaTest, false);
  m.SetKeyword(MaterialKeyword::AlphaBlend, false);
  m.SetKeyword(MaterialKeyword::AlphaPremultiply, true);
  m.SetFloat("Outline", 0);
  m.SetRenderQueue(engine::render_queue::kTransparent);
}

void SetAlpha(engine::Material& m, float alpha) {
  engine::Color c = m.GetColor("_Color");
  c.a = alpha;
  m.SetColor("_Color", c);
}

void SetColor(engine::Material& m, const engine::Color& c) { m.SetColor(c); }

}  // namespace MaterialExtension
