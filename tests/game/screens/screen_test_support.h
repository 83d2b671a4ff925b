#pragma once
// The booted game with a phone-shaped screen and fingers that tap the screens' controls through
// the UI's event system, as a player would.
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/game/flow/flow_test_support.h"

namespace screens_test {

class ScreenTest : public flow_test::FlowTest {
 protected:
  ScreenTest() { engine.Get<engine::ui::UiSystem>().SetScreenSize({720, 1280}); }

  static engine::Vector2 Center(const engine::Component& c) {
    engine::Vector3 w[4];
    c.GetComponent<engine::ui::RectTransform>()->GetWorldCorners(w);
    return engine::Vector2((w[0] + w[2]) * 0.5f);
  }
  void Tap(engine::Vector2 p) {
    engine.input().TouchDown(0, p);
    Frames(1);
    engine.input().TouchUp(0, p);
    Frames(1);
  }
  void Tap(const engine::Component& c) { Tap(Center(c)); }
  void PressKey(engine::Key key) {
    engine.input().KeyDown(key);
    Frames(1);
    engine.input().KeyUp(key);
    Frames(1);
  }
  // A finger drag by `delta` in `steps` moves.
  void Drag(engine::Vector2 from, engine::Vector2 delta, int steps = 8) {
    engine.input().TouchDown(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine.input().TouchMove(0, from + delta * (static_cast<float>(i) / steps));
      Frames(1);
    }
    engine.input().TouchUp(0, from + delta);
    Frames(1);
  }
};

}  // namespace screens_test
