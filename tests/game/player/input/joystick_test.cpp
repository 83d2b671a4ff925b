/*
 * Plays fingers, keys and the scripted stick against the joystick zone and checks the move input
 * that comes out. A test builds a stick, sends a touch or a key, steps a frame so that it is
 * handled, then looks at LastMove or at where the ring and the handle ended up. The stick is
 * centred on the touch point, so offsets count from there and are divided by the 100 pixel radius.
 * The order matters: without a frame after an input, the checks would still see the previous one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/player/input/controls_fixture.h"

namespace input_test {
namespace {

using JoystickTest = ControlsTest;

TEST_F(JoystickTest, PlacedAtTheTouchAndShownOnlyWhileTouched) {
  FixedJoystick* stick = MakeJoystick();
  int starts = 0;
  engine::Subscription s = ControlPositionJoyStick::OnStartTouch.Subscribe([&] { ++starts; });
  engine::GameObject* hint = engine::GameObject::Create("Hint");
  zone->tutorial = hint;
  Frame();
  EXPECT_FALSE(stick->gameObject().activeSelf()) << "hidden until touched";

  // Away from the zone's centre at (200, 300), so the stick has to move to the finger to pass.
  const Vector2 touch{120, 180};
  input().TouchDown(0, touch);
  Frame();
  EXPECT_TRUE(stick->gameObject().activeSelf());
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(starts, 1);
  const Vector2 centre = Center(*stick);
  EXPECT_NEAR(centre.x, touch.x, 1e-3f);
  EXPECT_NEAR(centre.y, touch.y, 1e-3f);
  EXPECT_EQ(LastMove(), Vector2(0, 0)) << "the touch point is the stick's centre";

  input().TouchUp(0, touch);
  Frame();
  EXPECT_FALSE(stick->gameObject().activeSelf());
}

TEST_F(JoystickTest, AlwaysShownWhenNotHiddenWhenUnused) {
  FixedJoystick* stick = MakeJoystick(false);
  Frame();
  EXPECT_TRUE(stick->gameObject().activeSelf());
  input().TouchDown(0, kZoneCentre);
  Frame();
  input().TouchUp(0, kZoneCentre);
  Frame();
  EXPECT_TRUE(stick->gameObject().activeSelf());
}

TEST_F(JoystickTest, DragBecomesInputInRadiiWithDeadZoneAndClamp) {
  struct Case {
    const char* name;
    Vector2 offset;  // from the touch point, in pixels; the radius is 100
    Vector2 input;
  };
  // (30, -40) gives (0.3, -0.4), while 15 / 100 = 0.15 is under the 0.2 dead zone set below. (300,
  // 400) is 5 radii long and is scaled back to length 1, (0.6, 0.8). Past the dead zone nothing is
  // stretched, so 50 pixels give 0.5.
  const Case cases[] = {
      {"inside the dead zone", {15, 0}, {0, 0}},
      {"half way right", {50, 0}, {0.5f, 0}},
      {"diagonal", {30, -40}, {0.3f, -0.4f}},
      {"past the ring is clamped", {300, 400}, {0.6f, 0.8f}},
  };
  FixedJoystick* stick = MakeJoystick();
  stick->deadZone = 0.2f;
  for (const Case& c : cases) {
    input().TouchDown(0, kZoneCentre);
    // The press gets its own frame, so that the stick is centred there before the drag is measured
    // from it.
    Frame();
    input().TouchMove(0, kZoneCentre + c.offset);
    Frame();
    EXPECT_NEAR(LastMove().x, c.input.x, 1e-4f) << c.name;
    EXPECT_NEAR(LastMove().y, c.input.y, 1e-4f) << c.name;
    EXPECT_LE(glm::length(LastMove()), 1.0001f) << c.name;
    // The handle shows the input inside the ring.
    const Vector2 handle = Center(*stick->handle) - Center(*stick->background);
    EXPECT_NEAR(handle.x, c.input.x * 100, 1e-2f) << c.name;
    EXPECT_NEAR(handle.y, c.input.y * 100, 1e-2f) << c.name;
    input().TouchUp(0, kZoneCentre + c.offset);
    Frame();
    EXPECT_EQ(LastMove(), Vector2(0, 0)) << c.name << ": released, the next input is zero";
  }
}

TEST_F(JoystickTest, AxisOptionsAndSnapping) {
  struct Case {
    const char* name;
    AxisOptions axes;
    bool snap;
    Vector2 offset;
    Vector2 input;
  };
  // An axis option zeroes the other axis. Snapping keeps just the direction: 60 pixels up give 1,
  // not 0.6, and the small sideways 0.1 is dropped. A snapped diagonal is (-1, -1), longer than 1,
  // so the length limit of plain drags doesn't hold here.
  const Case cases[] = {
      {"horizontal only", AxisOptions::Horizontal, false, {40, 70}, {0.4f, 0}},
      {"vertical only", AxisOptions::Vertical, false, {40, 70}, {0, 0.7f}},
      {"snapped, mostly up", AxisOptions::Both, true, {10, 60}, {0, 1}},
      {"snapped, diagonal", AxisOptions::Both, true, {-40, -40}, {-1, -1}},
      {"snapped, mostly left", AxisOptions::Both, true, {-60, 10}, {-1, 0}},
  };
  FixedJoystick* stick = MakeJoystick();
  for (const Case& c : cases) {
    stick->axisOptions = c.axes;
    stick->snapX = stick->snapY = c.snap;
    input().TouchDown(0, kZoneCentre);
    Frame();
    input().TouchMove(0, kZoneCentre + c.offset);
    Frame();
    EXPECT_NEAR(LastMove().x, c.input.x, 1e-4f) << c.name;
    EXPECT_NEAR(LastMove().y, c.input.y, 1e-4f) << c.name;
    input().TouchUp(0, kZoneCentre);
    Frame();
  }
}

TEST_F(JoystickTest, DynamicRingFollowsAFingerPastTheThreshold) {
  // With false the zone leaves the stick's object shown, so the ring's hiding and showing below is
  // the stick's own doing.
  CustomDynamicJoystick* stick = MakeJoystick<CustomDynamicJoystick>(false);
  stick->moveThreshold = -1;  // stored as its absolute value
  // Handed over a second time so that the stick takes up the threshold changed after
  // MakeJoystick's own hand-over.
  zone->SetMainJoyStick(stick);
  EXPECT_EQ(stick->moveThreshold, 1);
  Frame();
  EXPECT_FALSE(stick->background->gameObject().activeSelf()) << "no ring until touched";

  input().TouchDown(0, kZoneCentre);
  Frame();
  EXPECT_TRUE(stick->background->gameObject().activeSelf());
  const Vector2 start = Center(*stick->background);
  input().TouchMove(0, kZoneCentre + Vector2(250, 0));
  Frame();
  // 2.5 radii out with a threshold of 1: the ring moves 1.5 radii after the finger.
  EXPECT_NEAR(Center(*stick->background).x - start.x, 150, 1e-2f);
  EXPECT_NEAR(LastMove().x, 1, 1e-4f);
  // The finger returns to 150 pixels, where the ring's centre now lies, so the input is zero
  // though the finger is far from the first touch.
  input().TouchMove(0, kZoneCentre + Vector2(150, 0));
  Frame();
  EXPECT_NEAR(LastMove().x, -0.0f, 1e-4f) << "back over the moved ring's centre";

  input().TouchUp(0, kZoneCentre);
  Frame();
  EXPECT_FALSE(stick->background->gameObject().activeSelf());
  EXPECT_EQ(LastMove(), Vector2(0, 0));
}

TEST_F(JoystickTest, KeyboardOverridesTheStickWithFullLengthInput) {
  MakeJoystick();
  input().TouchDown(0, kZoneCentre);
  Frame();
  input().TouchMove(0, kZoneCentre + Vector2(0, 30));
  Frame();
  EXPECT_NEAR(LastMove().y, 0.3f, 1e-4f);
  // The key replaces the drag instead of adding to it: y drops from 0.3 to 0 with the finger still
  // down.
  input().KeyDown(engine::Key::RightArrow);
  Frame();
  EXPECT_NEAR(LastMove().x, 1, 1e-4f) << "the first frame of a smoothed axis is already full";
  EXPECT_NEAR(LastMove().y, 0, 1e-4f);
  input().KeyDown(engine::Key::W);
  // Thirty frames give the second smoothed axis time to catch up with the first. Both then end
  // near 0.707, as the pair has length 1.
  Frame(30);
  EXPECT_NEAR(glm::length(LastMove()), 1, 1e-4f);
  EXPECT_NEAR(LastMove().x, LastMove().y, 1e-4f);
}

TEST_F(JoystickTest, ScriptedStickRaisesTheSameMoveInputEveryFrame) {
  MakeJoystick();
  Frame();
  const size_t before = moveInputs.size();
  EXPECT_EQ(LastMove(), Vector2(0, 0)) << "zero is raised too";
  // The length is about 0.56 and is passed on unchanged, where key input comes out at length 1.
  input().SetVirtualStick({0.25f, -0.5f});
  Frame(3);
  EXPECT_EQ(moveInputs.size(), before + 3) << "once a frame";
  EXPECT_EQ(LastMove(), Vector2(0.25f, -0.5f));
  input().SetVirtualStick({0, 0});
  Frame();
  EXPECT_EQ(LastMove(), Vector2(0, 0));
}

TEST_F(JoystickTest, HidingTheZoneReleasesTheStick) {
  FixedJoystick* stick = MakeJoystick();
  input().TouchDown(0, kZoneCentre);
  Frame();
  input().TouchMove(0, kZoneCentre + Vector2(60, 0));
  Frame();
  EXPECT_NEAR(stick->input().x, 0.6f, 1e-4f);
  // The finger is still down and no frame runs, so hiding the zone must itself clear the input and
  // the pointer.
  zoneRect->gameObject().SetActive(false);
  EXPECT_EQ(stick->input(), Vector2(0, 0));
  EXPECT_EQ(stick->pointerId(), Joystick::kNoPointer);
  engine::Application::Current().focusChanged.Invoke(false);  // also safe with nothing held
}

}  // namespace
}  // namespace input_test
