#pragma once
// Switches a material between opaque and alpha-blended drawing, and sets its alpha or colour.
#include "engine/core/math.h"

namespace engine {
class Material;
}

namespace MaterialExtension {

void ToOpaqueMode(engine::Material& m);
void ToTransparentMode(engine::Material& m);
void SetAlpha(engine::Material& m, float alpha);  // keeps the RGB of "_Color"
void SetColor(engine::Material& m, const engine::Color& c);

}  // namespace MaterialExtension
