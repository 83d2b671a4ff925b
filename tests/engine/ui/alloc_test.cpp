// Pointer dispatch, layout and the draw list must not touch the heap frame after frame. Its own
// binary: it links the counting operator new.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/allocation_counter.h"

namespace engine::ui::test {
namespace {

using UiAllocTest = UiTest;

// Builds buttons, a masked scrolling list, a slider and a toggle, lets the buffers grow, then
// counts heap allocations over 320 more frames of touches and drawing.
TEST_F(UiAllocTest, SteadyFramesWithTouchesAndDrawingAllocateNothing) {
  Canvas* canvas = MakeCanvas();
  Canvas* popup = MakeCanvas("Popup", 4);
  popup->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.7f);
  int clicks = 0;
  std::vector<Subscription> subs;
  for (int i = 0; i < 12; ++i) {
    // Canvas positions count from the screen centre at (400, 300), so button 0 at (-300, 200)
    // lands on (100, 500), where finger 0 taps.
    Button* b = MakeButton(*canvas, "B" + std::to_string(i), {-300.0f + 55.0f * i, 200}, {50, 50});
    Make<Text>(*b, "Label", {0, 0}, {50, 20})->SetText("Button");
    subs.push_back(b->onClick.Subscribe([&] { ++clicks; }));
  }
  Image* view = Make<Image>(*popup, "View", {0, -100}, {300, 200});
  view->gameObject().AddComponent<RectMask2D>();
  RectTransform* content = MakeRect(*view, "Content", {.size = {300, 800}});
  for (int i = 0; i < 10; ++i) Make<Image>(*content, "Row", {0, 350.0f - 80.0f * i}, {280, 70});
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->content = content;
  Image* track = Make<Image>(*canvas, "Slider", {0, 0}, {200, 20});
  auto* slider = track->gameObject().AddComponent<Slider>();
  slider->handleRect = MakeRect(*track, "Handle", {.size = {10, 20}});
  slider->handleRect->gameObject().AddComponent<Image>();
  Make<Image>(*canvas, "Toggle", {250, 0})->gameObject().AddComponent<Toggle>();

  // Kept outside the lambda so that storage for its commands can carry over; a new list per frame
  // would have to allocate again.
  DrawList list;
  auto frame = [&](int i) {
    // A tap on a button, a finger dragging the list and one sliding the slider, every frame.
    const float t = static_cast<float>(i % 40);
    // Down on frames 0, 4, 8 and so on, up two frames later: 100 taps over the 400 frames, well
    // above the 50 clicks asked for at the end.
    if (i % 4 == 0) input().TouchDown(0, {100, 500});
    if (i % 4 == 2) input().TouchUp(0, {100, 500});
    if (i % 40 == 0) {
      input().TouchDown(1, {400, 150});
      input().TouchDown(2, {310, 300});
    } else if (i % 40 == 39) {
      input().TouchUp(1, {400, 150 + t});
      input().TouchUp(2, {310 + t, 300});
    } else {
      input().TouchMove(1, {400, 150 + t * 3});
      input().TouchMove(2, {310 + t * 4, 300});
    }
    input().MouseMove({static_cast<float>(i % 800), 250});
    Frame();
    BuildDrawList(engine, kScreen, list);
  };
  // Two full 40-frame gesture cycles as a warm-up, so that first-time growth falls before the
  // count starts.
  for (int i = 0; i < 80; ++i) frame(i);
  const long before = parkour::testing::AllocationCount();
  // Without the counting operator both readings would be 0, and the comparison below would pass
  // without having measured anything.
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  for (int i = 80; i < 400; ++i) frame(i);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
  EXPECT_GT(clicks, 50);
  EXPECT_GT(list.commands.size(), 30u);
}

}  // namespace
}  // namespace engine::ui::test
