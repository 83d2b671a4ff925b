/*
 * Feeds touches and mouse input into the engine, steps it and checks which objects get clicks,
 * presses, drags and hover events. Input is queued first and takes effect in the next Frame, so
 * the position of the Frame calls decides which events fall into one step. Results are read from
 * click counters, from the shared `log` filled by Recorder components, or straight from
 * ui.Raycast, which needs no input at all. Several tests change one object step by step, so later
 * expectations build on the counts and settings left by earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui::test {
namespace {

using PointerTest = UiTest;

// Screen points of the centred 100 x 100 button below.
constexpr Vector2 kIn{400, 300};
// 200 pixels right of the centre, well past the button's edge at x = 450.
constexpr Vector2 kOut{600, 300};

// One row of the click table: how the pointer travels and how many clicks the button must report
// at the end.
struct Gesture {
  const char* name;
  std::vector<Vector2> path;  // down at the first point, one move a frame, up at the last
  bool sameFrame;             // down and up fed before one Step
  bool mouse;
  int clicks;
};

// Plays the gestures one after another on the same button, so a press or drag left over from one
// row would show up in the next. The wobble stays within 10 pixels of the press and still clicks.
// The 30 pixel trip and the 12 pixel mouse move go beyond that and lose the click, although both
// are released over the button.
TEST_F(PointerTest, ButtonClicksOnlyWhenReleasedOverItAndNotDragged) {
  const Gesture gestures[] = {
      {"tap", {kIn, kIn}, false, false, 1},
      {"tap within one frame", {kIn, kIn}, true, false, 1},
      {"small wobble", {kIn, kIn + Vector2(4, 3), kIn + Vector2(6, 0)}, false, false, 1},
      {"released outside", {kIn, kOut}, false, false, 0},
      {"pressed outside, released over", {kOut, kIn}, false, false, 0},
      {"dragged away and back", {kIn, kIn + Vector2(30, 0), kIn}, false, false, 0},
      {"mouse click", {kIn, kIn}, false, true, 1},
      {"mouse dragged", {kIn, kIn + Vector2(0, 12)}, false, true, 0},
  };
  Canvas* canvas = MakeCanvas();
  Button* button = MakeButton(*canvas, "Button", {0, 0});
  int clicks = 0;
  Subscription sub = button->onClick.Subscribe([&] { ++clicks; });
  for (const Gesture& g : gestures) {
    clicks = 0;
    const Vector2 first = g.path.front(), last = g.path.back();
    if (g.mouse) {
      input().MouseMove(first);
      input().MouseButton(0, true);
    } else {
      // The finger id is arbitrary, but move and up must use the same one to belong to this press.
      input().TouchDown(3, first);
    }
    // Without this frame the press and the release reach the engine in a single step, and the
    // click must survive that.
    if (!g.sameFrame) Frame();
    // Only the points between first and last are moves; a path of two points skips the loop, and
    // the last point is fed together with the release.
    for (size_t i = 1; i + 1 < g.path.size(); ++i) {
      g.mouse ? input().MouseMove(g.path[i]) : input().TouchMove(3, g.path[i]);
      Frame();
    }
    if (g.mouse) {
      // The button event carries no position, so the cursor has to be moved to the release point
      // first.
      input().MouseMove(last);
      input().MouseButton(0, false);
    } else {
      input().TouchUp(3, last);
    }
    Frame();
    EXPECT_EQ(clicks, g.clicks) << g.name;
    // However the gesture ends, the button must not stay pressed.
    EXPECT_FALSE(button->IsPressed()) << g.name;
  }
}

TEST_F(PointerTest, OnlyTheLeftMouseButtonClicksAndDisabledButtonsNever) {
  Canvas* canvas = MakeCanvas();
  Button* button = MakeButton(*canvas, "Button", {0, 0});
  int clicks = 0;
  Subscription sub = button->onClick.Subscribe([&] { ++clicks; });
  input().MouseMove(kIn);
  input().MouseButton(1, true);
  Frame();
  input().MouseButton(1, false);
  Frame();
  EXPECT_EQ(clicks, 0) << "right button";
  button->interactable = false;
  Tap(kIn);
  EXPECT_EQ(clicks, 0) << "not interactable";
  button->interactable = true;
  // The button's own flag is on again, so only the group on the canvas, its parent, can stop this
  // tap.
  button->transform().parent()->gameObject().AddComponent<CanvasGroup>()->interactable = false;
  Tap(kIn);
  EXPECT_EQ(clicks, 0) << "inside a non-interactable group";
}

// Presses are kept per finger. The first half lifts the fingers in the opposite order to the
// presses; the second releases finger 0 over the other finger's button.
TEST_F(PointerTest, TwoFingersPressTwoButtonsIndependently) {
  Canvas* canvas = MakeCanvas();
  Button* a = MakeButton(*canvas, "A", {-200, 0});
  Button* b = MakeButton(*canvas, "B", {200, 0});
  Record(*a);
  Record(*b);
  int clicksA = 0, clicksB = 0;
  Subscription sa = a->onClick.Subscribe([&] { ++clicksA; });
  Subscription sb = b->onClick.Subscribe([&] { ++clicksB; });
  // The centres are (200, 300) and (600, 300), so the two buttons do not overlap.
  const Vector2 pa = Center(*a), pb = Center(*b);

  input().TouchDown(0, pa);
  Frame();
  input().TouchDown(1, pb);
  Frame();
  EXPECT_TRUE(a->IsPressed());
  EXPECT_TRUE(b->IsPressed());
  input().TouchUp(1, pb);
  Frame();
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
  EXPECT_TRUE(a->IsPressed()) << "lifting one finger leaves the other's press";
  // About 3 pixels of movement, too little to count as a drag, so A still gets its click.
  input().TouchMove(0, pa + Vector2(2, 2));
  Frame();
  input().TouchUp(0, pa + Vector2(2, 2));
  Frame();
  EXPECT_EQ(clicksA, 1);

  // A finger released over the other button clicks neither.
  input().TouchDown(0, pa);
  input().TouchDown(1, pb);
  Frame();
  input().TouchUp(0, pb);
  Frame();
  input().TouchUp(1, pb);
  Frame();
  EXPECT_EQ(clicksA, 1);
  // The second click comes from finger 1, which was pressed and released over B; finger 0's
  // release at the same place adds nothing.
  EXPECT_EQ(clicksB, 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "down A"), 2);
  // The up event goes to the object that was pressed, even when the finger is lifted over another
  // one.
  EXPECT_EQ(std::count(log.begin(), log.end(), "up A"), 2);
}

TEST_F(PointerTest, DragHandlerGetsBeginDragEndWithDeltasAfterTheThreshold) {
  Canvas* canvas = MakeCanvas();
  Image* panel = Make<Image>(*canvas, "Panel", {0, 0}, {400, 400});
  // The label is what the finger hits first, but it has no handlers, so the events go up to the
  // panel.
  Image* label = Make<Image>(*panel, "Label", {0, 0}, {50, 50});
  Recorder* rec = Record(*panel);

  input().TouchDown(7, {400, 300});
  Frame();
  // 5 pixels from the press.
  input().TouchMove(7, {405, 300});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"enter Panel", "down Panel"}))
      << "below the 10 px threshold nothing drags";
  // 30 pixels from the press: begin and the first drag are sent in the same frame.
  input().TouchMove(7, {430, 300});
  Frame();
  input().TouchMove(7, {430, 280});
  Frame();
  input().TouchUp(7, {430, 280});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"enter Panel", "down Panel", "begin Panel", "drag Panel",
                                           "drag Panel", "up Panel", "end Panel", "exit Panel"}))
      << "no click after a drag";
  // Deltas count from the previous position, not from the press: 430 - 405 = 25. The 5 pixels
  // moved before the threshold are not added.
  EXPECT_EQ(rec->dragDeltas, (std::vector<Vector2>{{25, 0}, {0, -20}}));
  EXPECT_EQ(rec->lastPointerId, 7);
  (void)label;
}

TEST_F(PointerTest, CanvasGroupsThatDoNotBlockLetTouchesThrough) {
  Canvas* canvas = MakeCanvas();
  Button* below = MakeButton(*canvas, "Below", {0, 0});
  // A later sibling is drawn above the button, and being a plain image it swallows the tap without
  // reacting to it.
  Image* cover = Make<Image>(*canvas, "Cover", {0, 0}, {300, 300});
  auto* group = cover->gameObject().AddComponent<CanvasGroup>();
  int clicks = 0;
  Subscription sub = below->onClick.Subscribe([&] { ++clicks; });
  Tap(kIn);
  EXPECT_EQ(clicks, 0) << "the cover catches the touch";
  group->blocksRaycasts = false;
  Tap(kIn);
  EXPECT_EQ(clicks, 1);
  // Blocking is restored before the alpha goes to zero, so the alpha alone is tested. The flags
  // below are put back in the same way before the next change.
  group->blocksRaycasts = true;
  group->SetAlpha(0);
  Tap(kIn);
  EXPECT_EQ(clicks, 1) << "an invisible cover still blocks";
  cover->raycastTarget = false;
  Tap(kIn);
  EXPECT_EQ(clicks, 2);
  cover->raycastTarget = true;
  cover->gameObject().SetActive(false);
  Tap(kIn);
  EXPECT_EQ(clicks, 3) << "inactive objects are not hit";
}

// The steps are cumulative: each `change` starts from the state left by the one before. Raycast is
// called right after the change without a frame, so the new order must count at once.
TEST_F(PointerTest, TheTopmostGraphicBySortOrderThenSiblingOrderGetsTheTouch) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  Image* a = Make<Image>(*low, "A", {0, 0});
  Image* b = Make<Image>(*low, "B", {0, 0});
  Image* c = Make<Image>(*high, "C", {0, 0});
  // The nested canvas carries no graphic, so only D can be hit through it.
  Canvas* nested = Make<Canvas>(*b, "Nested", {0, 0});
  Image* d = Make<Image>(*nested, "D", {0, 0});
  Frame();
  struct Step {
    const char* what;
    std::function<void()> change;
    const Image* expected;
  };
  // Sorting decides first, hierarchy second. With `high` at -1 the canvas at 0 wins, and D, the
  // child of the later sibling B, is its topmost graphic. At -2 the nested canvas falls below both
  // others, which leaves A; at 3 it rises above them.
  const Step steps[] = {
      {"the higher canvas", [] {}, c},
      {"a nested canvas draws with its parent", [&] { high->sortingOrder = -1; }, d},
      {"the later sibling", [&] { d->gameObject().SetActive(false); }, b},
      {"moved to the front of its siblings", [&] { b->transform().SetAsFirstSibling(); }, a},
      {"a nested canvas with its own sorting",
       [&] {
         d->gameObject().SetActive(true);
         nested->overrideSorting = true;
         nested->sortingOrder = -2;
       },
       a},
      {"over the other canvas", [&] { nested->sortingOrder = 3; }, d},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(ui.Raycast(kIn).gameObject.Get(), &s.expected->gameObject()) << s.what;
  }
}

// Accepts only points right of the screen centre, so the object it sits on lets the left half
// through.
class HoleFilter : public Component, public IRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 p) override { return p.x > 400; }
};

TEST_F(PointerTest, RaycastFiltersAndEnterExitAlongTheHierarchy) {
  Canvas* canvas = MakeCanvas();
  Image* overlay = Make<Image>(*canvas, "Overlay", {0, 0}, {400, 400});
  Button* button = MakeButton(*canvas, "Button", {-100, 0}, {100, 100});
  // Puts the button below the overlay, so it can only be hit where the filter refuses.
  button->transform().SetAsFirstSibling();
  auto* hole = overlay->gameObject().AddComponent<HoleFilter>();
  EXPECT_EQ(ui.Raycast({300, 300}).gameObject.Get(), &button->gameObject())
      << "the overlay refuses the left half";
  EXPECT_EQ(ui.Raycast({450, 300}).gameObject.Get(), &overlay->gameObject());
  hole->SetEnabled(false);
  EXPECT_EQ(ui.Raycast({300, 300}).gameObject.Get(), &overlay->gameObject())
      << "a disabled filter catches every point";

  // Mouse hover: entering a child keeps its parent entered.
  overlay->gameObject().SetActive(false);
  Image* icon = Make<Image>(*button, "Icon", {0, 0}, {20, 20});
  Record(*button);
  Record(*icon);
  // The icon covers x 290 to 310 and the button 250 to 350. The path goes from the icon to the
  // bare button, back to the icon and then off both.
  input().MouseMove({300, 300});
  Frame();
  input().MouseMove({340, 300});
  Frame();
  input().MouseMove({300, 300});
  Frame();
  input().MouseMove({700, 300});
  Frame();
  // Enter and exit both run from the child up to the parent. Moving between icon and button logs
  // the icon alone, since the button stays entered all along.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Icon", "enter Button", "exit Icon", "enter Icon",
                                           "exit Icon", "exit Button"}));
  EXPECT_FALSE(ui.IsPointerOverGameObject(kMouseLeftPointerId));
}

TEST_F(PointerTest, EventSystemTellsWhetherAFingerIsOverTheUi) {
  Canvas* canvas = MakeCanvas();
  Make<Image>(*canvas, "Pad", {0, 0});
  auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), es);
  input().TouchDown(0, kIn);
  input().TouchDown(1, kOut);
  Frame();
  EXPECT_TRUE(es->IsPointerOverGameObject(0));
  EXPECT_FALSE(es->IsPointerOverGameObject(1));
  EXPECT_FALSE(es->IsPointerOverGameObject(2)) << "no such finger";
  input().TouchUp(0, kIn);
  Frame();
  EXPECT_FALSE(es->IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
  // The component's setting has to reach the UI system without a frame in between.
  es->pixelDragThreshold = 50;
  EXPECT_EQ(ui.dragThreshold(), 50);
  es->gameObject().SetActive(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
}  // namespace engine::ui::test
