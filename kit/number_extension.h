#pragma once
#include <cstdint>

namespace KeltoExtension::NumberExtension {

// Both ends included.
template <class T>
bool InRange(T value, T min, T max) {
  return value >= min && value <= max;
}

// Whole mebibytes, rounded up.
int GetMbSize(int64_t bytes);
// The sign of b - a after wrapping the difference into (-180, 180]: 1, -1 or 0.
int CompareAngle(float a, float b);

}  // namespace KeltoExtension::NumberExtension
