/*
 * Drags simulated fingers over the touch panel and checks the look input that comes out. A test
 * presses at the panel's centre, steps a frame so the press is noticed, then moves or lifts the
 * finger and reads the panel's touched state and the movements gathered in lookInputs. The first
 * movement after a press gives no look input, so tests that expect turning spend one movement on
 * it. The later tests cover the ways a drag can end other than by a plain release.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "tests/game/player/input/controls_fixture.h"

namespace input_test {
namespace {

using TouchPanelTest = ControlsTest;

TEST_F(TouchPanelTest, FirstMovementIsSwallowedLaterOnesTurnByTheirPixels) {
  UITouchPanelZ* panel = MakePanel();
  input().TouchDown(3, kPanelCentre);
  Frame();
  EXPECT_TRUE(UITouchPanelZ::isTouched());
  EXPECT_EQ(panel->touchedFingerID, 3);
  Frame();
  EXPECT_TRUE(lookInputs.empty()) << "a finger at rest turns nothing";
  input().TouchMove(3, kPanelCentre + Vector2(5, 0));
  Frame();
  EXPECT_TRUE(lookInputs.empty()) << "the first movement";
  input().TouchMove(3, kPanelCentre + Vector2(12, -4));
  Frame();
  Frame();  // no movement, no event
  input().TouchMove(3, kPanelCentre + Vector2(2, 6));
  Frame();
  // Each entry is the step since the previous position, not the distance from the press: (5, 0) to
  // (12, -4) is (7, -4), and on to (2, 6) is (-10, 10).
  EXPECT_EQ(lookInputs, (std::vector<Vector2>{{7, -4}, {-10, 10}}));

  input().TouchUp(3, kPanelCentre);
  Frame();
  EXPECT_FALSE(UITouchPanelZ::isTouched());
}

TEST_F(TouchPanelTest, JoystickAndPanelHeldByTwoFingersAtOnce) {
  MakeJoystick();
  MakePanel();
  input().TouchDown(0, kZoneCentre);
  input().TouchDown(1, kPanelCentre);
  Frame();
  input().TouchMove(1, kPanelCentre + Vector2(1, 1));  // swallowed
  Frame();
  for (int i = 1; i <= 3; ++i) {
    input().TouchMove(0, kZoneCentre + Vector2(0, 20.0f * static_cast<float>(i)));
    // The swallowed movement left this finger at x offset 1, so offsets 11, 21 and 31 make every
    // step exactly 10 pixels. The stick meanwhile gains 0.2 for each 20 pixels.
    input().TouchMove(1, kPanelCentre + Vector2(1 + 10.0f * static_cast<float>(i), 1));
    Frame();
    EXPECT_NEAR(LastMove().y, 0.2f * static_cast<float>(i), 1e-4f) << i;
    EXPECT_EQ(lookInputs.size(), static_cast<size_t>(i));
    EXPECT_EQ(lookInputs.back(), Vector2(10, 0)) << "the stick's finger never turns the view";
  }
  input().TouchUp(0, kZoneCentre);
  Frame();
  EXPECT_EQ(LastMove(), Vector2(0, 0));
  EXPECT_TRUE(UITouchPanelZ::isTouched()) << "lifting the stick's finger keeps the drag";
}

TEST_F(TouchPanelTest, AFingerThatVanishesEndsTheDragWithoutAJump) {
  MakePanel();
  input().TouchDown(2, kPanelCentre);
  Frame();
  input().TouchMove(2, kPanelCentre + Vector2(0, 10));
  Frame();
  input().TouchMove(2, kPanelCentre + Vector2(0, 20));
  Frame();
  ASSERT_EQ(lookInputs.size(), 1u);
  // Lost without its release (a host reset): the event system releases it before the panel
  // could read the origin.
  input().Reset();
  Frame();
  EXPECT_FALSE(UITouchPanelZ::isTouched());
  EXPECT_EQ(lookInputs.size(), 1u);
}

TEST_F(TouchPanelTest, FocusLossEndsTheDragAndHidingEndsItAfterATenthOfASecond) {
  UITouchPanelZ* panel = MakePanel();
  input().TouchDown(0, kPanelCentre);
  Frame();
  engine::Application::Current().focusChanged.Invoke(false);
  // Checked before another frame is stepped: the focus event itself has to end the drag.
  EXPECT_FALSE(UITouchPanelZ::isTouched());
  input().TouchUp(0, kPanelCentre);
  Frame();

  input().TouchDown(0, kPanelCentre);
  Frame();
  panel->gameObject().SetActive(false);
  Frame(5);  // 5/60 s
  EXPECT_TRUE(UITouchPanelZ::isTouched());
  engine::Time::SetTimeScale(0);  // real time, not game time
  // Seven frames since the hide make about 0.117 s, past the tenth of a second, even with game
  // time stopped.
  Frame(2);
  EXPECT_FALSE(UITouchPanelZ::isTouched());
}

TEST_F(TouchPanelTest, ATouchAfterAHideOutlivesTheHidesRelease) {
  UITouchPanelZ* panel = MakePanel();
  input().TouchDown(0, kPanelCentre);
  Frame();
  panel->gameObject().SetActive(false);
  Frame();
  panel->gameObject().SetActive(true);
  input().TouchUp(0, kPanelCentre);
  input().TouchDown(1, kPanelCentre);
  Frame();
  // By now about 0.2 s have passed since the hide, so its delayed release is due and must not end
  // the drag of finger 1.
  Frame(10);
  EXPECT_TRUE(UITouchPanelZ::isTouched());
  EXPECT_EQ(panel->touchedFingerID, 1);
}

}  // namespace
}  // namespace input_test
