/*
 * Formats colours as hex text and reads them back, through one rounding helper.
 */
#include "kit/color_extension.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace KeltoExtension::ColorExtension {

namespace {

// Clamping keeps each channel to two digits: 1.5 gives FF, and 0.5 is 127.5, rounded up to 80.
unsigned ToByte(float channel) {
  return static_cast<unsigned>(std::lround(engine::math::Clamp01(channel) * 255.0f));
}

}  // namespace

std::string ToHexaCode(const engine::Color& c) {
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b),
                     ToByte(c.a));
}

std::string ToHexaCodeRGB(const engine::Color& c) {
  return fmt::format("{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b));
}

engine::Color ToColor(std::string_view code, const engine::Color& fallback) {
  return engine::math::ParseHexColor(code).value_or(fallback);
}

// Compares the rounded bytes, so channels of 0.5 and 0.501 count as equal.
bool SameHexaCode(const engine::Color& a, const engine::Color& b) {
  return ToHexaCode(a) == ToHexaCode(b);
}

}  // namespace KeltoExtension::ColorExtension
