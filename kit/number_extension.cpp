/*
 * Rounds a byte count up to whole mebibytes and compares two angles in degrees along the shorter
 * turn.
 */
#include "kit/number_extension.h"

#include <cmath>

namespace KeltoExtension::NumberExtension {

int GetMbSize(int64_t bytes) {
  return static_cast<int>(std::ceil(static_cast<double>(bytes) / 1048576.0));
}

int CompareAngle(float a, float b) {
  // fmod keeps the sign of the difference: from 350 to 10 it gives -340, which becomes 20, so the
  // result is 1.
  float delta = std::fmod(b - a, 360.0f);
  if (delta < 0) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return delta > 0 ? 1 : (delta < 0 ? -1 : 0);
}

}  // namespace KeltoExtension::NumberExtension
