#pragma once
// An engine with content at the render fixtures, an empty active scene and an 800 x 600 screen.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/render/render_types.h"

namespace engine::test {

class RenderTest : public testing::Test {
 protected:
  RenderTest() {
    RegisterRenderTypes();
    content.SetRoot(RENDER_FIXTURES);
    engine.scenes().CreateScene("Test");
    engine.application().screenWidth = 800;
    engine.application().screenHeight = 600;
  }

  template <class T>
  T* Make(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
  }

  Engine engine;
  Content& content = engine.Get<Content>();
};

}  // namespace engine::test
