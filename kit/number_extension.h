#pragma once
#include <climits>
#include <cstdint>

namespace KeltoExtension::NumberExtension {

// Both ends included.
template <class T>
bool InRange(T value, T min, T max) {
  return value >= min && value <= max;
}

// a + b and a - b, held at the ends of int's range instead of overflowing.
inline int SaturatingAdd(int a, int b) {
  int sum;
  return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT_MAX : INT_MIN) : sum;
}
inline int SaturatingSubtract(int a, int b) {
  int difference;
  return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? INT_MAX : INT_MIN) : difference;
}

// Whole mebibytes, rounded up.
int GetMbSize(int64_t bytes);
// The sign of b - a after wrapping the difference into (-180, 180]: 1, -1 or 0.
int CompareAngle(float a, float b);

}  // namespace KeltoExtension::NumberExtension
