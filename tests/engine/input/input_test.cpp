/*
 * Feeds key and touch events straight into an Input and checks what it reports, both within the
 * frame and after it. EndFrame closes a frame: it drops the down and up flags and removes ended
 * touches, while held keys and resting fingers stay. BeginFrame takes the time step that moves the
 * smoothed axes. No engine is involved, so the tests make these calls themselves.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputTest, DownAndUpLastOneFrameHeldUntilReleased) {
  Input in;
  in.KeyDown(Key::Space);
  in.KeyDown(Key::Space);  // auto-repeat is not a second press
  EXPECT_TRUE(in.GetKeyDown(Key::Space));
  EXPECT_TRUE(in.GetKey(Key::Space));
  in.EndFrame();
  EXPECT_FALSE(in.GetKeyDown(Key::Space));
  EXPECT_TRUE(in.GetKey(Key::Space));
  in.KeyUp(Key::Space);
  EXPECT_TRUE(in.GetKeyUp(Key::Space));
  EXPECT_FALSE(in.GetKey(Key::Space));
  in.EndFrame();
  EXPECT_FALSE(in.GetKeyUp(Key::Space));
}

TEST(InputTest, AxesFromArrowsAndWasd) {
  struct Case {
    Key key;
    const char* axis;
    float value;
  };
  for (const Case& c : {Case{Key::D, "Horizontal", 1}, Case{Key::RightArrow, "Horizontal", 1},
                        Case{Key::A, "Horizontal", -1}, Case{Key::LeftArrow, "Horizontal", -1},
                        Case{Key::W, "Vertical", 1}, Case{Key::UpArrow, "Vertical", 1},
                        Case{Key::S, "Vertical", -1}, Case{Key::DownArrow, "Vertical", -1}}) {
    // A fresh Input for each case, so no earlier key adds to the axis.
    Input in;
    in.KeyDown(c.key);
    EXPECT_EQ(in.GetAxisRaw(c.axis), c.value) << KeyName(c.key);
    // The smoothed axis reaches full value in 1/3 s at sensitivity 3.
    for (int i = 0; i < 20; ++i) in.BeginFrame(1.0f / 60);
    // Twenty steps of 1/60 s make up that third of a second. The comparison is exact, so the axis
    // must land on its target.
    EXPECT_EQ(in.GetAxis(c.axis), c.value) << KeyName(c.key);
  }
  Input both;
  both.KeyDown(Key::A);
  both.KeyDown(Key::D);
  // Opposite keys add up, -1 + 1 = 0. An axis name that isn't known also reads 0.
  EXPECT_EQ(both.GetAxisRaw("Horizontal"), 0);
  EXPECT_EQ(both.GetAxisRaw("Jump"), 0);
}

TEST(InputTest, TouchPhasesByFinger) {
  Input in;
  in.TouchDown(3, {10, 10});
  in.TouchDown(7, {50, 50});
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.FindTouch(3)->phase, TouchPhase::Began);
  in.EndFrame();
  EXPECT_EQ(in.FindTouch(3)->phase, TouchPhase::Stationary);
  in.TouchMove(3, {15, 12});
  EXPECT_EQ(in.FindTouch(3)->phase, TouchPhase::Moved);
  // From (10, 10) to (15, 12) is (5, 2).
  EXPECT_EQ(in.FindTouch(3)->deltaPosition, glm::vec2(5, 2));
  in.TouchUp(7, {51, 50});
  EXPECT_EQ(in.FindTouch(7)->phase, TouchPhase::Ended);
  in.EndFrame();
  // An ended touch stays readable for the rest of its frame and goes at EndFrame.
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.FindTouch(7), nullptr);
  EXPECT_EQ(in.FindTouch(3)->deltaPosition, glm::vec2(0, 0));
}

TEST(InputTest, KeyNamesRoundTrip) {
  // The round trip also proves that no two keys share a name, since a shared one could map back to
  // only one of them.
  for (int k = 1; k < static_cast<int>(Key::Count); ++k)
    EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(k))), static_cast<Key>(k));
  EXPECT_EQ(KeyFromName("1"), Key::Alpha1);
  EXPECT_EQ(KeyFromName("w"), Key::W);
  EXPECT_EQ(KeyFromName("nope"), Key::None);
}

}  // namespace
}  // namespace engine
