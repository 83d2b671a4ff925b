#pragma once
// A bare engine stepped at 1/60 s, with helpers to lay out path points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace level_test {

using engine::Vector3;

inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Degrees in [0, 360) that the transform's forward is turned from +z about the vertical.
inline float Yaw(const engine::Transform& t) {
  const Vector3 f = t.forward();
  float deg = std::atan2(f.x, f.z) * engine::math::kRad2Deg;
  if (deg < 0) deg += 360;
  return deg;
}

class MoverTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  engine::Engine engine;
  engine::TweenSystem& tweens = engine.Get<engine::TweenSystem>();

  std::vector<engine::Ref<engine::Transform>> Points(const std::vector<Vector3>& at) {
    std::vector<engine::Ref<engine::Transform>> out;
    for (const Vector3& p : at) {
      engine::GameObject* go = engine::GameObject::Create("point");
      go->transform().SetPosition(p);
      out.emplace_back(&go->transform());
    }
    return out;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
};

}  // namespace level_test
