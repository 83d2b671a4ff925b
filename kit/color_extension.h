#pragma once
// Colours as "#RRGGBBAA" text, upper case, each channel rounded to a byte.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace KeltoExtension::ColorExtension {

std::string ToHexaCode(const engine::Color& color);
// "RRGGBB" without the '#' or alpha, as rich-text log tags want it.
std::string ToHexaCodeRGB(const engine::Color& color);
// Accepts "#RRGGBB" (opaque) and "#RRGGBBAA" in either case; anything else gives `fallback`.
engine::Color ToColor(std::string_view code, const engine::Color& fallback);
bool SameHexaCode(const engine::Color& a, const engine::Color& b);

}  // namespace KeltoExtension::ColorExtension
