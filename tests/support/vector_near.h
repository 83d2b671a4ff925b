#pragma once
// Vector comparison for tests, with the values in the failure message.
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace engine::test {

inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tolerance) {
  const Vector3 d = glm::abs(a - b);
  if (d.x <= tolerance && d.y <= tolerance && d.z <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << a.x << ", " << a.y << ", " << a.z << ") is not within " << tolerance << " of ("
         << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace engine::test
