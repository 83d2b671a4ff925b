#pragma once
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"

namespace engine {

// A real engine stepped frame by frame, with one object to animate.
class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  TweenSystem& tweens = engine.Get<TweenSystem>();
  GameObject* go = GameObject::Create("mover");
  Transform& tr = go->transform();

  void Frames(int n, double frame) {
    for (int i = 0; i < n; ++i) engine.Step(frame);
  }
};

inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace engine
