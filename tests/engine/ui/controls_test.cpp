/*
 * Drives toggles, sliders, scroll views and buttons with simulated touches and checks their
 * values, events and drawn result. A test places its controls around the screen centre, (400, 300)
 * in pixels with y pointing up, then alternates an input step with a Frame in which the UI handles
 * it. The scroll tests share a fixture that builds a clamped vertical list without inertia, and
 * they switch on other behaviour where they need it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui::test {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
  Canvas* canvas = MakeCanvas();
  auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
  Toggle* toggles[3];
  Image* checks[3];
  std::vector<std::string> changes;
  std::vector<Subscription> subs;
  for (int i = 0; i < 3; ++i) {
    Image* box = Make<Image>(*canvas, "T" + std::to_string(i), {-200.0f + 200.0f * i, 0});
    checks[i] = Make<Image>(*box, "Check", {0, 0}, {20, 20});
    toggles[i] = box->gameObject().AddComponent<Toggle>();
    toggles[i]->graphic = checks[i];
    // Set before joining the group and before subscribing, so the group starts with toggle 1 on
    // and the list of changes starts empty.
    toggles[i]->SetIsOnWithoutNotify(i == 1);
    toggles[i]->SetGroup(group);
    subs.push_back(toggles[i]->onValueChanged.Subscribe(
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); }));
  }
  Frame();
  auto onStates = [&] {
    std::string s;
    for (Toggle* t : toggles) s += t->isOn() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(onStates(), "010");
  Tap(Center(*toggles[2]));
  EXPECT_EQ(onStates(), "001");
  // The order matters: the toggle that loses its state reports before the one that gains it.
  EXPECT_EQ(changes, (std::vector<std::string>{"1 off", "2 on"}));
  EXPECT_EQ(checks[1]->rendererAlpha(), 0);
  EXPECT_EQ(checks[2]->rendererAlpha(), 1);
  changes.clear();
  Tap(Center(*toggles[2]));
  EXPECT_EQ(onStates(), "001") << "the last one on stays on";
  EXPECT_TRUE(changes.empty());
  group->allowSwitchOff = true;
  Tap(Center(*toggles[2]));
  EXPECT_EQ(onStates(), "000");
  EXPECT_EQ(changes, (std::vector<std::string>{"2 off"}));
  group->allowSwitchOff = false;
  // With allowSwitchOff false again but no toggle on, the state breaks the group's rule; this call
  // repairs it by turning on the first toggle.
  group->EnsureValidState();
  EXPECT_EQ(onStates(), "100");
}

// One touch gesture on the slider and the value it must end on, which the last change event must
// carry too.
struct SliderCase {
  const char* name;
  Slider::Direction direction;
  bool whole;
  std::vector<float> xs;  // press at the first, drag through the rest (screen x)
  float expected;
};

TEST_F(ControlsTest, SliderTakesItsValueFromPressAndDrag) {
  // A 200 px track from x 300 to 500; the value runs 0..10.
  const SliderCase cases[] = {
      {"press", Slider::Direction::LeftToRight, false, {350}, 2.5f},
      {"drag", Slider::Direction::LeftToRight, false, {350, 380, 440}, 7},
      {"clamped past the end", Slider::Direction::LeftToRight, false, {450, 700}, 10},
      {"clamped before the start", Slider::Direction::LeftToRight, false, {450, 10}, 0},
      {"whole numbers", Slider::Direction::LeftToRight, true, {354}, 3},
      {"reversed", Slider::Direction::RightToLeft, false, {350}, 7.5f},
  };
  Canvas* canvas = MakeCanvas();
  Image* back = Make<Image>(*canvas, "Slider", {0, 0}, {200, 20});
  RectTransform* fillArea =
      MakeRect(*back, "FillArea", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
  RectTransform* fill = MakeRect(*fillArea, "Fill", {.size = {0, 0}});
  fill->gameObject().AddComponent<Image>();
  RectTransform* handle = MakeRect(*fillArea, "Handle", {.size = {10, 0}});
  auto* slider = back->gameObject().AddComponent<Slider>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->SetMaxValue(10);
  std::vector<float> values;
  Subscription sub = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
  for (const SliderCase& c : cases) {
    slider->SetDirection(c.direction);
    slider->SetWholeNumbers(c.whole);
    // The start value differs from the expected one in each case, so a change event must come. It
    // also puts the handle at x 400 or 500, clear of the presses, which would otherwise grab it
    // instead of moving the value.
    slider->SetValueWithoutNotify(c.direction == Slider::Direction::LeftToRight ? 5.0f : 0.0f);
    // Drops events from the setup calls, so that what remains comes from the gesture.
    values.clear();
    input().TouchDown(0, {c.xs.front(), 300});
    Frame();
    for (size_t i = 1; i < c.xs.size(); ++i) {
      input().TouchMove(0, {c.xs[i], 300});
      Frame();
    }
    input().TouchUp(0, {c.xs.back(), 300});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.name;
    ASSERT_FALSE(values.empty()) << c.name;
    EXPECT_FLOAT_EQ(values.back(), c.expected) << c.name;
  }
  slider->SetDirection(Slider::Direction::LeftToRight);
  slider->SetWholeNumbers(false);
  slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f) << "the fill spans up to the value";
  EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
  // The handle follows its anchors: 300 + 0.25 * 200 = 350.
  EXPECT_FLOAT_EQ(Center(*handle).x, 350);
  slider->SetValue(-4);
  EXPECT_EQ(slider->value(), 0) << "set values obey the range too";

  // Grabbing the handle off-centre does not make it jump.
  slider->SetValue(5);
  // At value 5 the handle is centred on x 400 and is 10 wide, so 403 grabs it 3 pixels off-centre.
  // That offset is kept: moving 20 pixels adds 20 / 200 * 10 = 1, where following the finger
  // directly would give 6.15.
  input().TouchDown(0, {403, 300});
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 5);
  input().TouchMove(0, {423, 300});
  Frame();
  input().TouchUp(0, {423, 300});
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 6);
}

// A 200 x 200 viewport at the screen centre (x 300..500, y 200..400) with a 200 x 600 column,
// its top at the viewport's top.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    canvas = MakeCanvas();
    Image* view = Make<Image>(*canvas, "View", {0, 0}, {200, 200});
    view->gameObject().AddComponent<RectMask2D>();
    // Anchor and pivot both sit on the top edge, so anchoredPosition.y is the distance scrolled: 0
    // shows the top and 600 - 200 = 400 the bottom.
    content =
        MakeRect(*view, "Content",
                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 600}});
    for (int i = 0; i < 6; ++i) {
      Button* b = MakeButton(*content, "Item" + std::to_string(i), {0, 0}, {0, 90});
      auto* rt = b->GetComponent<RectTransform>();
      rt->SetAnchorMin({0, 1});
      rt->SetAnchorMax({1, 1});
      // Set after the anchors, since the position is measured from them. Item i is centred at
      // screen y 350 - 100 * i while the list is at the top.
      rt->SetAnchoredPosition({0, -50.0f - 100.0f * i});
      items.push_back(b);
    }
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    Frame();
  }

  // Moves finger 0 in equal steps with a frame after each, so 100 pixels in 4 steps is 25 per
  // frame. The last step already reaches the end point, so the release adds no movement.
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    input().TouchDown(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      input().TouchMove(0, from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    input().TouchUp(0, to);
    Frame();
  }

  Canvas* canvas;
  RectTransform* content;
  ScrollRect* scroll;
  std::vector<Button*> items;
};

TEST_F(ScrollTest, ClampedScrollStopsAtTheContentsEnds) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "showing the top";
  std::vector<Vector2> changes;
  Subscription sub = scroll->onValueChanged.Subscribe([&](Vector2 v) { changes.push_back(v); });
  Drag({400, 250}, {400, 350});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
  // The normalized position runs from 1 at the top to 0 at the bottom: 1 - 100 / 400 = 0.75.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 0.75f, 1e-5);
  const size_t moves = changes.size();
  Frame(5);
  EXPECT_EQ(changes.size(), moves) << "no change, no event";
  Drag({400, 210}, {400, 390});
  Drag({400, 210}, {400, 390});
  // Three drags of 180 pixels on top of the first 100 ask for 640, past the limit of 400.
  Drag({400, 210}, {400, 390});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400) << "the bottom end";
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  Drag({400, 300}, {500, -300});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "the top end";
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "horizontal scrolling is off";
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
}

TEST_F(ScrollTest, TheMaskClipsHitsAndDrawingAndDragsDoNotClick) {
  int clicks[6] = {};
  std::vector<Subscription> subs;
  for (int i = 0; i < 6; ++i)
    subs.push_back(items[i]->onClick.Subscribe([&clicks, i] { ++clicks[i]; }));
  // Item 2 sits at y 105..195 on screen: below the viewport.
  EXPECT_EQ(ui.Raycast({400, 150}).gameObject.Get(), nullptr);
  Tap({400, 150});
  EXPECT_EQ(clicks[2], 0);
  Tap({400, 350});
  EXPECT_EQ(clicks[0], 1);
  Drag({400, 350}, {400, 250});
  EXPECT_EQ(clicks[0], 1) << "a drag scrolls instead of clicking";

  DrawList list;
  BuildDrawList(engine, kScreen, list);
  // Items 2 to 5 lie wholly below the viewport but still get a command; the clip rectangle, given
  // as left, bottom, right, top, is what hides them.
  ASSERT_EQ(list.commands.size(), 7u) << "the view and its six items";
  for (size_t i = 1; i < list.commands.size(); ++i) {
    EXPECT_TRUE(list.commands[i].clip);
    EXPECT_EQ(list.commands[i].clipRect, Vector4(300, 200, 500, 400));
  }
  EXPECT_FALSE(list.commands[0].clip) << "the mask's own graphic is not clipped by itself";
}

TEST_F(ScrollTest, ElasticSpringsBackAndInertiaGlides) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  // Inertia is still off here, so the way back to 0 is the work of the spring alone.
  Drag({400, 350}, {400, 250}, 2);
  EXPECT_LT(content->anchoredPosition().y, 0) << "pulled past the top";
  EXPECT_GT(content->anchoredPosition().y, -100) << "but less than the finger moved";
  Frame(120);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f) << "sprung back";

  scroll->inertia = true;
  // Moves 20 pixels per frame up to the release, which gives the list a speed to glide on with.
  Drag({400, 220}, {400, 300}, 4);
  const float released = content->anchoredPosition().y;
  Frame(10);
  const float later = content->anchoredPosition().y;
  EXPECT_GT(later, released) << "keeps moving after the release";
  Frame(600);
  EXPECT_EQ(scroll->velocity(), Vector2(0)) << "and comes to rest";
  // The half pixel leaves room for the elastic spring settling at the bottom end, 400.
  EXPECT_LE(content->anchoredPosition().y, 400.5f);
}

TEST_F(ControlsTest, ButtonTintFollowsPressAndInteractable) {
  Canvas* canvas = MakeCanvas();
  Button* button = MakeButton(*canvas, "Button", {0, 0});
  // Without a fade the tint reaches its target at once; otherwise the checks after a frame or two
  // could see a colour in between.
  button->colors.fadeDuration = 0;
  Image* image = button->GetComponent<Image>();
  image->SetColor({1, 0.5f, 1, 1});
  Frame();
  EXPECT_EQ(image->tint(), button->colors.normalColor);
  input().TouchDown(0, {400, 300});
  Frame(2);
  EXPECT_EQ(image->tint(), button->colors.pressedColor);
  EXPECT_EQ(image->color(), Color(1, 0.5f, 1, 1)) << "the game's colour is left alone";
  input().TouchUp(0, {400, 300});
  Frame();
  button->interactable = false;
  Frame();
  EXPECT_EQ(image->tint(), button->colors.disabledColor);
  DrawList list;
  BuildDrawList(engine, kScreen, list);
  ASSERT_EQ(list.commands.size(), 1u);
  const Color d = button->colors.disabledColor;
  // The drawn colour is the image's own colour times the tint, channel by channel, so green 0.5
  // halves the tint's green and the other channels pass through unchanged.
  EXPECT_EQ(list.commands[0].color, Color(d.r, d.g * 0.5f, d.b, d.a));
}

}  // namespace
}  // namespace engine::ui::test
