#pragma once
// An engine with the game's types and the repository's content, stepped by hand at 1/60 s.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/register_types.h"

namespace graphic_test {

class GraphicTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  GraphicTest() {
    RegisterAllTypes();
    const char* env = std::getenv("PARKOUR_CONTENT");
    content.SetRoot(env && *env ? env : GRAPHIC_CONTENT);
    engine::Log::Get().Clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::Engine engine;
  engine::Content& content = engine.Get<engine::Content>();
};

}  // namespace graphic_test
