/*
 * Builds the play screen from its content on a headless engine and drives it with simulated
 * fingers. The fixture sets the store, content root and screen size and creates the input manager
 * before it instantiates the screen, then steps one frame. The test first checks the references
 * inside the loaded screen, then sends touches frame by frame. Stick and camera movement arrive
 * through events gathered in vectors, while the jump press is read from the manager.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/player/input/control_position_joy_stick.h"
#include "game/player/input/input_button_z.h"
#include "game/player/input/input_manager_z.h"
#include "game/player/input/joystick.h"
#include "game/player/input/jump_ui_z.h"
#include "game/player/input/ui_touch_panel_z.h"
#include "game/register_types.h"

namespace input_test {
namespace {

using engine::Vector2;

// The play screen's template as authored, on the headless 1280 x 720 screen.
class PlayControlsContentTest : public ::testing::Test {
 protected:
  PlayControlsContentTest() {
    engine.SetStore(store.get());
    RegisterAllTypes();
    // An unset or empty PARKOUR_CONTENT falls back to INPUT_CONTENT.
    const char* root = std::getenv("PARKOUR_CONTENT");
    engine.Get<engine::Content>().SetRoot(root && *root ? root : INPUT_CONTENT);
    engine.Get<engine::ui::UiSystem>().SetScreenSize({1280, 720});
    manager = engine::GameObject::Create("Input")->AddComponent<InputManagerZ>();
    screen = engine.Get<engine::Content>().Instantiate("GUI/PlayGUIZ");
    Frame();
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }

  // Declared before the engine, so it is destroyed after it: the engine is handed only the raw
  // pointer.
  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  engine::Engine engine;
  InputManagerZ* manager = nullptr;
  engine::GameObject* screen = nullptr;
};

TEST_F(PlayControlsContentTest, ControlsAreWiredAndAnswerFingers) {
  ASSERT_NE(screen, nullptr);
  auto* zone = screen->GetComponentInChildren<ControlPositionJoyStick>();
  ASSERT_NE(zone, nullptr);
  ASSERT_TRUE(zone->_mJoyStick);
  EXPECT_TRUE(zone->_mJoyStick->background && zone->_mJoyStick->handle);
  auto* jump = screen->GetComponentInChildren<JumpUIZ>();
  ASSERT_NE(jump, nullptr);
  EXPECT_TRUE(jump->jumpText && jump->reloadImage);
  std::vector<InputButtonZ*> buttons;
  // Up and down wait in the hidden fly group until flying or swimming.
  screen->GetComponentsInChildren(buttons, true);
  std::vector<std::string> ids;
  for (InputButtonZ* b : buttons) ids.push_back(b->ID);
  // Compares order as well as content, so an added, missing or reordered button fails.
  EXPECT_EQ(ids, (std::vector<std::string>{"Up", "Down", "Jump"}));

  std::vector<Vector2> moves, looks;
  engine::Subscription m =
      ControlPositionJoyStick::OnChangeMoveInput.Subscribe([&](Vector2 v) { moves.push_back(v); });
  engine::Subscription l =
      UITouchPanelZ::OnChangeInput.Subscribe([&](Vector2 v) { looks.push_back(v); });
  engine::Input& input = engine.input();
  // Stick under the left thumb, camera under the right, then a tap on the jump button.
  input.TouchDown(0, {300, 200});
  input.TouchDown(1, {900, 600});
  Frame();
  input.TouchMove(0, {300, 300});
  // The panel's first movement, 5 pixels, reports nothing. The next, from (905, 600) to (925,
  // 610), gives the single expected look of (20, 10).
  input.TouchMove(1, {905, 600});
  Frame();
  input.TouchMove(1, {925, 610});
  Frame();
  ASSERT_FALSE(moves.empty());
  EXPECT_GT(moves.back().y, 0.5f);
  EXPECT_EQ(looks, (std::vector<Vector2>{{20, 10}}));
  input.TouchDown(2, {1140, 160});
  Frame();
  EXPECT_TRUE(manager->IsPressedJump);
  input.TouchUp(0, {300, 300});
  input.TouchUp(2, {1140, 160});
  Frame();
  // Releasing the stick has to send a final zero; without it the last entry would still be the
  // upward push.
  EXPECT_EQ(moves.back(), Vector2(0, 0));
  EXPECT_FALSE(manager->IsPressedJump);
}

}  // namespace
}  // namespace input_test
