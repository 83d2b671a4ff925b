/*
 * Sets blend factors, depth writing, shader keywords and render queue together, so a material
 * changes mode as a whole.
 */
#include "game/player/graphic/material_extension.h"

#include "engine/render/material.h"

namespace MaterialExtension {

void ToOpaqueMode(engine::Material& m) {
  m.SetFloat("_Mode", 0);
  m.SetInt("_SrcBlend", 1);
  m.SetInt("_DstBlend", 0);
  m.SetInt("_ZWrite", 1);
  // Switched off explicitly, since the material may come from the transparent mode with one still
  // on.
  m.DisableKeyword("_ALPHATEST_ON");
  m.DisableKeyword("_ALPHABLEND_ON");
  m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
  m.SetRenderQueue(2000);
}

void ToTransparentMode(engine::Material& m) {
  m.SetFloat("_RenderingMode", 3);
  m.SetInt("_SrcBlend", 1);
  m.SetInt("_DstBlend", 10);
  // A see-through surface that wrote depth would hide what is drawn behind it later.
  m.SetInt("_ZWrite", 0);
  m.DisableKeyword("_ALPHATEST_ON");
  m.DisableKeyword("_ALPHABLEND_ON");
  m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
  m.SetFloat("Outline", 0);
  m.SetRenderQueue(3000);
}

void SetAlpha(engine::Material& m, float alpha) {
  engine::Color c = m.GetColor("_Color");
  c.a = alpha;
  m.SetColor("_Color", c);
}

void SetColor(engine::Material& m, const engine::Color& c) { m.SetColor(c); }

}  // namespace MaterialExtension
