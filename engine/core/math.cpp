/*
 * Converts between Euler angles and quaternions, blends colors and parses hex color text. Both
 * angle conversions must keep the same axis order, or a round trip would change the rotation.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine::math {

Quaternion Euler(const Vector3& d) {
  const Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, Vector3(0, 0, 1));
  // Products apply right to left: Z first, then X, then Y.
  return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 on the next line.
  float w = std::fmod(deg, 360.0f);
  if (w < 0) w += 360.0f;
  // Values a rounding error below a full turn snap to 0, which also keeps the result under 360.
  if (w >= 359.9999f) w = 0;
  return w;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& qIn) {
  // Inverse of Euler(): rotation = Ry * Rx * Rz.
  const Quaternion q = glm::normalize(qIn);
  const glm::mat3 m = glm::mat3_cast(q);
  // m = Ry*Rx*Rz; element m[col][row].
  const float sx = -m[2][1];
  float x, y, z;
  // Past about 89.2 degrees of pitch, Y and Z turn about nearly the same axis and the atan2 inputs
  // shrink toward zero. The other branch sets Z to 0 and puts the combined turn into Y.
  if (std::fabs(sx) < 0.9999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> ParseHexColor(std::string_view code) {
  if (code.empty() || code[0] != '#' || (code.size() != 7 && code.size() != 9)) return std::nullopt;
  // Alpha stays 1 when the text has just six digits.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < code.size(); i += 2, ++k) {
    const int hi = HexDigit(code[i]), lo = HexDigit(code[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // For "#FF8000" the pairs are 255, 128 and 0, giving 1, about 0.502 and 0.
    channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace engine::math
