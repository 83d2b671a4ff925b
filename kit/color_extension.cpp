#include "kit/color_extension.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace KeltoExtension::ColorExtension {

namespace {

unsigned ToByte(float channel) {
  return static_cast<unsigned>(std::lround(engine::math::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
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
  if (code.empty() || code[0] != '#' || (code.size() != 7 && code.size() != 9)) return fallback;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < code.size(); i += 2, ++k) {
    const int hi = HexDigit(code[i]), lo = HexDigit(code[i + 1]);
    if (hi < 0 || lo < 0) return fallback;
    channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

bool SameHexaCode(const engine::Color& a, const engine::Color& b) {
  return ToHexaCode(a) == ToHexaCode(b);
}

}  // namespace KeltoExtension::ColorExtension
