/*
 * Sends touches, keys and mouse buttons through the engine and checks the flags they produce frame
 * by frame. A press or release flag lives only within its frame, so the Reader component copies
 * the flags during Update and the tests compare those copies. Held states last longer and are also
 * read from the manager directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/player/input/input_button_z.h"
#include "game/player/input/input_manager_z.h"
#include "tests/engine/ui/ui_fixture.h"

namespace input_test {
namespace {

using engine::Vector2;

// Reads the manager in Update, after the manager and the buttons (created before it).
class Reader : public engine::Component {
 public:
  struct Seen {
    bool pressing, down, up, pressingUp, pressingDown, jump, attack;
  };
  std::vector<Seen> seen;
  void Update() override {
    // Used without a null check, so a manager has to exist before the first frame; the fixture
    // creates it first.
    InputManagerZ* m = InputManagerZ::Ins();
    const InputData& jump = m->GetInputData("Jump");
    seen.push_back({jump.IsPressing, jump.IsPressDown, jump.IsPressUp, m->IsPressingUp,
                    m->IsPressingDown, m->IsPressedJump, m->IsPressedAttack});
  }
};

class InputManagerTest : public engine::ui::test::UiTest {
 protected:
  InputManagerTest() {
    manager = engine::GameObject::Create("Input")->AddComponent<InputManagerZ>();
    engine::ui::Canvas* canvas = MakeCanvas();
    jump =
        Make<engine::ui::Image>(*canvas, "Jump", {0, 0})->gameObject().AddComponent<InputButtonZ>();
    // This is the key the manager files the button's state under, and the one Reader asks for.
    jump->ID = "Jump";
    reader = engine::GameObject::Create("Reader")->AddComponent<Reader>();
  }
  // Needs at least one frame to have run, since it takes the last element of the list.
  const Reader::Seen& Last() const { return reader->seen.back(); }

  // The centre of the canvas, where the jump button sits.
  static constexpr Vector2 kOn{400, 300};
  InputManagerZ* manager = nullptr;
  InputButtonZ* jump = nullptr;
  Reader* reader = nullptr;
};

TEST_F(InputManagerTest, ButtonHeldDownAndUpFlagsPerFrame) {
  struct Step {
    const char* what;
    bool pressing, down, up;
  };
  input().TouchDown(0, kOn);
  Frame();
  // Three pixels is still on the button, so a finger that wavers keeps it held and causes no
  // second press.
  input().TouchMove(0, kOn + Vector2(3, 0));
  Frame();
  input().TouchUp(0, kOn);
  Frame();
  Frame();
  const Step expected[] = {
      {"press", true, true, false},
      {"held", true, false, false},
      {"release", false, false, true},
      {"after", false, false, false},
  };
  ASSERT_EQ(reader->seen.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(reader->seen[i].pressing, expected[i].pressing) << expected[i].what;
    EXPECT_EQ(reader->seen[i].down, expected[i].down) << expected[i].what;
    EXPECT_EQ(reader->seen[i].up, expected[i].up) << expected[i].what;
    // Jump follows the press alone: holding the button on the second frame must not jump again.
    EXPECT_EQ(reader->seen[i].jump, expected[i].down) << expected[i].what;
  }
  // Cleared once the frame's updates have run.
  EXPECT_FALSE(manager->GetInputData("Jump").IsPressDown);
}

TEST_F(InputManagerTest, ATapWithinOneFrameStillJumps) {
  // Both events are queued before a single step, so down and up are seen in the same frame. The
  // press must survive even though the finger has left by then.
  input().TouchDown(0, kOn);
  input().TouchUp(0, kOn);
  Frame();
  EXPECT_TRUE(Last().down && Last().up && Last().jump);
  Frame();
  EXPECT_FALSE(Last().jump);
  EXPECT_FALSE(jump->IsPressed());
}

TEST_F(InputManagerTest, KeyboardAndMouseControls) {
  input().KeyDown(engine::Key::Space);
  Frame();
  EXPECT_TRUE(Last().jump && Last().pressingUp);
  Frame();
  EXPECT_FALSE(Last().jump) << "a jump only on the frame Space goes down";
  EXPECT_TRUE(Last().pressingUp) << "Space held is the up control";
  input().KeyUp(engine::Key::Space);
  input().MouseButton(1, true);
  input().KeyDown(engine::Key::E);
  Frame();
  EXPECT_FALSE(Last().pressingUp);
  EXPECT_TRUE(Last().pressingDown && Last().attack);
  // Both inputs are still held here: the down control stays on, while the attack lasts for one
  // frame only.
  Frame();
  EXPECT_TRUE(Last().pressingDown);
  EXPECT_FALSE(Last().attack);
}

TEST_F(InputManagerTest, OnScreenUpAndDownButtonsAndUnknownIds) {
  engine::ui::Canvas* canvas = MakeCanvas("Buttons");
  for (const char* id : {"Up", "Down"}) {
    // The first letter of the ID picks the side, which puts Up at x = 200 and Down at x = 600 on
    // the screen.
    auto* b = Make<engine::ui::Image>(*canvas, id, {id[0] == 'U' ? -200.0f : 200.0f, 0})
                  ->gameObject()
                  .AddComponent<InputButtonZ>();
    b->ID = id;
  }
  input().TouchDown(4, {200, 300});
  Frame();
  Frame();
  EXPECT_TRUE(manager->IsPressingUp);
  EXPECT_FALSE(manager->IsPressingDown);
  input().TouchDown(5, {600, 300});
  Frame();
  Frame();
  EXPECT_TRUE(manager->IsPressingUp && manager->IsPressingDown) << "two fingers, two buttons";
  EXPECT_FALSE(manager->IsPressing("Nobody"));
  // Asking about an ID is not a pure read: it leaves an entry with nothing pressed in the
  // manager's map.
  EXPECT_EQ(manager->inputDatas.count("Nobody"), 1u) << "created empty on request";
}

TEST_F(InputManagerTest, HidingAHeldButtonReleasesIt) {
  input().TouchDown(0, kOn);
  Frame();
  // The release happens inside this call, as the two checks below run before another frame. The
  // finger is never lifted, yet the button must not count as held afterwards.
  jump->gameObject().SetActive(false);
  EXPECT_FALSE(manager->GetInputData("Jump").IsPressing);
  EXPECT_TRUE(manager->GetInputData("Jump").IsPressUp);
  Frame();
  EXPECT_FALSE(Last().pressing);
}

}  // namespace
}  // namespace input_test
