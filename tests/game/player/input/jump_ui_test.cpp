/*
 * Drives the jump button's counter and reload ring and checks what they show. Jumps are announced
 * through the player's static events, so the tests raise those themselves and need no player in
 * the scene. The ring is then followed by stepping frames.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/input/jump_ui_z.h"
#include "game/player/player_z.h"
#include "tests/engine/ui/ui_fixture.h"

namespace input_test {
namespace {

class JumpUITest : public engine::ui::test::UiTest {
 protected:
  JumpUITest() {
    engine::ui::Canvas* canvas = MakeCanvas();
    jumpUI = Make<engine::ui::Image>(*canvas, "Jump", {0, 0})->gameObject().AddComponent<JumpUIZ>();
    jumpUI->jumpText = Make<engine::ui::Text>(*jumpUI, "Count", {40, 40});
    jumpUI->reloadImage = Make<engine::ui::Image>(*jumpUI, "Reload", {0, 0});
    jumpUI->reloadTime = 0.5f;
    // The first frame runs only after the label, the ring and the reload time are set, and it
    // leaves the ring hidden.
    Frame();
  }
  bool LabelShown() const { return jumpUI->jumpText->gameObject().activeSelf(); }
  bool RingShown() const { return jumpUI->reloadImage->gameObject().activeSelf(); }

  JumpUIZ* jumpUI = nullptr;
};

TEST_F(JumpUITest, CounterShowsAirJumpsLeftOnlyWithTheDoubleJump) {
  struct Case {
    int count, max;
    bool shown;
    const char* text;
  };
  // The label shows the maximum less the count: 2 - 0 = 2, 2 - 1 = 1. With a maximum of 1 the text
  // is still written, but the label is hidden.
  for (const Case& c : {Case{0, 2, true, "x2"}, Case{1, 2, true, "x1"}, Case{0, 1, false, "x1"}}) {
    jumpUI->ShowJumpCount(c.count, c.max);
    EXPECT_EQ(LabelShown(), c.shown) << c.count << "/" << c.max;
    EXPECT_EQ(jumpUI->jumpText->text(), c.text) << c.count << "/" << c.max;
  }
  // Without a player in play the count is read against a single jump.
  jumpUI->ShowJumpCount(0, 2);
  // The call above left the label visible, so finding it hidden here is the work of this event.
  PlayerZ::OnUpdateJumpCount.Invoke(0);
  EXPECT_FALSE(LabelShown());
}

TEST_F(JumpUITest, RingEmptiesOverTheReloadTimeAfterEachJump) {
  EXPECT_FALSE(RingShown()) << "hidden on the first frame";
  PlayerZ::OnJump.Invoke();
  EXPECT_TRUE(RingShown());
  EXPECT_TRUE(jumpUI->isReloading);
  EXPECT_FLOAT_EQ(jumpUI->reloadImage->fillAmount(), 1);
  Frame(16);  // about half of 0.5 s
  // 16 frames are 0.267 s, which leaves 1 - 0.267 / 0.5, or about 0.47 of the ring.
  EXPECT_NEAR(jumpUI->reloadImage->fillAmount(), 0.5f, 0.05f);
  PlayerZ::OnJump.Invoke();  // a second jump restarts it
  EXPECT_FLOAT_EQ(jumpUI->reloadImage->fillAmount(), 1);
  // 32 frames are 0.533 s, just past the full reload time counted from the second jump.
  Frame(32);
  EXPECT_FALSE(RingShown());
  EXPECT_FALSE(jumpUI->isReloading);
}

}  // namespace
}  // namespace input_test
