/*
 * Checks how anchors, pivot, size and canvas scale turn into rects and world corners, and how a
 * RectTransform and its Transform keep each other up to date. World units are screen pixels with
 * the origin at the lower left, while local positions count from the parent's pivot, which is the
 * centre for a canvas. Many checks follow a setter directly, without a Frame, and rely on values
 * being recomputed when they are read. Others change the screen size first and expect positions
 * relative to the anchors to survive it.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_scaler.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui::test {
namespace {

using RectTransformTest = UiTest;

// One row of the layout table: the same element is checked on two screen sizes, so a mistake in
// the anchors shows even if the first size happens to fit.
struct LayoutCase {
  const char* name;
  Layout layout;
  Vector2 offsetMin, offsetMax;  // applied after the layout when not zero
  // World lower-left and upper-right corners on 800 x 600, then on 1000 x 500.
  Vector2 lo800, hi800, lo1000, hi1000;
};

// The centred row as an example: on 800 x 600 its centre is (400 + 10, 300 + 20) = (410, 320), and
// half of 100 x 50 to either side gives (360, 295) to (460, 345). Where the anchors are apart, the
// size is added to the distance between them: the top bar is 800 - 20 = 780 wide.
const LayoutCase kLayouts[] = {
    {"centred",
     {.position = {10, 20}, .size = {100, 50}},
     {},
     {},
     {360, 295},
     {460, 345},
     {460, 245},
     {560, 295}},
    {"stretched with offsets",
     {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}},
     {10, 20},
     {-30, -40},
     {10, 20},
     {770, 560},
     {10, 20},
     {970, 460}},
    {"lower-left corner",
     {.anchorMin = {0, 0},
      .anchorMax = {0, 0},
      .pivot = {0, 0},
      .position = {5, 5},
      .size = {50, 60}},
     {},
     {},
     {5, 5},
     {55, 65},
     {5, 5},
     {55, 65}},
    {"upper-right corner",
     {.anchorMin = {1, 1},
      .anchorMax = {1, 1},
      .pivot = {1, 1},
      .position = {-10, -10},
      .size = {100, 100}},
     {},
     {},
     {690, 490},
     {790, 590},
     {890, 390},
     {990, 490}},
    {"top bar",
     {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {-20, 80}},
     {},
     {},
     {10, 520},
     {790, 600},
     {10, 420},
     {990, 500}},
};

// Compares three of the four corners with a small tolerance. The upper-left one proves the order
// of the array, which the two opposite corners alone would not.
void ExpectCorners(const RectTransform& rt, Vector2 lo, Vector2 hi, const char* what) {
  Vector3 w[4];
  rt.GetWorldCorners(w);
  EXPECT_NEAR(w[0].x, lo.x, 1e-3) << what;
  EXPECT_NEAR(w[0].y, lo.y, 1e-3) << what;
  EXPECT_NEAR(w[2].x, hi.x, 1e-3) << what;
  EXPECT_NEAR(w[2].y, hi.y, 1e-3) << what;
  EXPECT_NEAR(w[1].x, lo.x, 1e-3) << what << ": upper-left";
  EXPECT_NEAR(w[1].y, hi.y, 1e-3) << what << ": upper-left";
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectsAndCornersAlsoAfterAResize) {
  Canvas* canvas = MakeCanvas();
  std::vector<RectTransform*> rects;
  for (const LayoutCase& c : kLayouts) {
    RectTransform* rt = MakeRect(*canvas, c.name, c.layout);
    if (c.offsetMin != Vector2(0) || c.offsetMax != Vector2(0)) {
      // The offsets are distances from the lower-left and upper-right anchors. They replace the
      // size and position set by MakeRect: 800 - 10 - 30 leaves a width of 760.
      rt->SetOffsetMin(c.offsetMin);
      rt->SetOffsetMax(c.offsetMax);
    }
    rects.push_back(rt);
  }
  Frame();
  for (size_t i = 0; i < rects.size(); ++i) {
    const LayoutCase& c = kLayouts[i];
    const Vector2 size = c.hi800 - c.lo800;
    const Rect r = rects[i]->rect();
    EXPECT_FLOAT_EQ(r.width, size.x) << c.name;
    EXPECT_FLOAT_EQ(r.height, size.y) << c.name;
    // The rect is relative to the pivot: a pivot of 0.5 on a width of 100 puts its left edge at
    // -50, a pivot of 0 puts it at 0.
    EXPECT_FLOAT_EQ(r.x, -c.layout.pivot.x * size.x) << c.name << ": the pivot is the origin";
    ExpectCorners(*rects[i], c.lo800, c.hi800, c.name);
  }
  // Taken before the resize, to show below that only the world place changes and not the distance
  // from the anchors.
  const std::vector<Vector2> anchored = [&] {
    std::vector<Vector2> v;
    for (auto* rt : rects) v.push_back(rt->anchoredPosition());
    return v;
  }();

  ui.SetScreenSize({1000, 500});
  Frame();
  for (size_t i = 0; i < rects.size(); ++i) {
    ExpectCorners(*rects[i], kLayouts[i].lo1000, kLayouts[i].hi1000, kLayouts[i].name);
    EXPECT_EQ(rects[i]->anchoredPosition(), anchored[i]) << kLayouts[i].name;
  }
}

TEST_F(RectTransformTest, ChildrenOfChildrenFollowTheirParentsRectAndTransform) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect(*canvas, "Panel", {.position = {100, 0}, .size = {200, 100}});
  // The scale belongs to the transform, so the panel's rect stays 200 x 100 and children lay
  // themselves out in those unscaled units.
  panel->transform().SetLocalScale({2, 2, 1});
  RectTransform* child =
      MakeRect(*panel, "Child",
               {.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .size = {20, 0}});
  Frame();
  // Panel centre (500, 300), twice its size on screen: 400 x 200.
  ExpectCorners(*child, {660, 200}, {700, 400}, "a right-edge strip of a scaled panel");
  // 300 units at twice the size cover 600 pixels around x = 500, so the right edge moves from 700
  // to 800 and the 40 pixel strip goes with it. No frame runs before the check.
  panel->SetSizeDelta({300, 100});
  ExpectCorners(*child, {760, 200}, {800, 400}, "re-placed when the parent grows, on demand");
}

// One row of the scaler table; `expected` is the canvas scale factor, in screen pixels per canvas
// unit.
struct ScaleCase {
  CanvasScaler::ScaleMode mode;
  CanvasScaler::ScreenMatchMode match;
  float matchWidthOrHeight;
  Vector2 screen, reference;
  float expected;
};

TEST_F(RectTransformTest, CanvasScalerFactorsAndTheRootRect) {
  using M = CanvasScaler::ScreenMatchMode;
  using S = CanvasScaler::ScaleMode;
  // For 1600 x 600 against 800 x 600 the width ratio is 2 and the height ratio 1. Match 0 takes
  // the width, 1 the height, and 0.5 their geometric mean, sqrt(2 * 1), rather than the average of
  // 1.5. Expand takes the smaller ratio, Shrink the larger.
  const ScaleCase cases[] = {
      {S::ConstantPixelSize, M::MatchWidthOrHeight, 0, {1600, 600}, {800, 600}, 1.5f},
      {S::ScaleWithScreenSize, M::MatchWidthOrHeight, 0, {800, 600}, {400, 300}, 2},
      {S::ScaleWithScreenSize, M::MatchWidthOrHeight, 0, {1600, 600}, {800, 600}, 2},
      {S::ScaleWithScreenSize, M::MatchWidthOrHeight, 1, {1600, 600}, {800, 600}, 1},
      {S::ScaleWithScreenSize,
       M::MatchWidthOrHeight,
       0.5f,
       {1600, 600},
       {800, 600},
       std::sqrt(2.0f)},
      {S::ScaleWithScreenSize, M::Expand, 0, {1600, 600}, {800, 600}, 1},
      {S::ScaleWithScreenSize, M::Shrink, 0, {1600, 600}, {800, 600}, 2},
  };
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  // Only the constant pixel size row uses this value; the rows that scale with the screen must
  // ignore it.
  scaler->scaleFactor = 1.5f;
  for (const ScaleCase& c : cases) {
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.matchWidthOrHeight;
    scaler->referenceResolution = c.reference;
    ui.SetScreenSize(c.screen);
    // Runs the layout alone, without a whole engine step.
    ui.Layout();
    EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5)
        << c.screen.x << " " << c.matchWidthOrHeight;
    const Rect r = canvas->GetComponent<RectTransform>()->rect();
    // In canvas units the root shrinks as the factor grows: at 1.5 it is 1600 / 1.5, about 1067
    // units wide.
    EXPECT_NEAR(r.width * c.expected, c.screen.x, 1e-3) << "the root rect spans the screen";
    EXPECT_NEAR(r.height * c.expected, c.screen.y, 1e-3);
  }
}

TEST_F(RectTransformTest, ScaledCanvasKeepsWorldUnitsInScreenPixels) {
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {400, 300};
  RectTransform* rt = MakeRect(*canvas, "Box", {.position = {10, 20}, .size = {100, 50}});
  Frame();
  // The position doubles too: the centre is (400 + 2 * 10, 300 + 2 * 20) = (420, 340), and the box
  // covers 200 x 100 pixels.
  ExpectCorners(*rt, {320, 290}, {520, 390}, "twice the size, about the screen centre");
}

TEST_F(RectTransformTest, AnchoredPositionAndLocalPositionFollowEachOther) {
  Canvas* canvas = MakeCanvas();
  // Anchored at the parent's lower-left corner: the anchor point is (-400, -300) locally.
  RectTransform* rt =
      MakeRect(*canvas, "Box", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .size = {10, 10}});
  Frame();
  Transform& t = rt->transform();
  // Gives z a value of its own, so the next check can tell whether SetAnchoredPosition overwrites
  // it.
  t.SetLocalPosition({0, 0, 5});
  // Anchor point plus anchored position: -400 + 50 = -350 and -300 + 60 = -240.
  rt->SetAnchoredPosition({50, 60});
  EXPECT_EQ(t.localPosition(), Vector3(-350, -240, 5)) << "z stays the transform's";
  // The other direction: -300 is 100 to the right of the anchor at -400, and -200 is 100 above the
  // one at -300.
  t.SetLocalPosition({-300, -200, 5});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 100));
  t.SetPosition({40, 30, 0});  // world = screen pixels
  EXPECT_EQ(rt->anchoredPosition(), Vector2(40, 30));
  // The anchor moves to the upper-right corner, (800, 600) in the world. Since the anchored
  // position is kept, the object itself jumps to (840, 630).
  rt->SetAnchorMin({1, 1});
  rt->SetAnchorMax({1, 1});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(40, 30)) << "new anchors keep anchoredPosition";
  EXPECT_EQ(t.position(), Vector3(840, 630, 0));
}

// One tween writes through the RectTransform, the other through the Transform; afterwards both
// views of both objects must agree.
TEST_F(RectTransformTest, TweensOfEitherSideKeepBothInLine) {
  auto& tweens = engine.Get<TweenSystem>();
  Canvas* canvas = MakeCanvas();
  RectTransform* a = MakeRect(*canvas, "A", {.anchorMin = {0, 0}, .anchorMax = {0, 0}});
  RectTransform* b = MakeRect(*canvas, "B", {.anchorMin = {0, 0}, .anchorMax = {0, 0}});
  Frame();
  tweens
      .To<Vector2>([a] { return a->anchoredPosition(); },
                   [a](Vector2 v) { a->SetAnchoredPosition(v); }, {200, 100}, 0.5f)
      .SetTarget(a);
  tweens.LocalMove(b->transform(), {-300, -250, 0}, 0.5f);
  // 40 frames are about 0.67 s, enough for both tweens of 0.5 s to finish.
  Frame(40);
  EXPECT_EQ(a->anchoredPosition(), Vector2(200, 100));
  EXPECT_EQ(a->transform().localPosition(), Vector3(-200, -200, 0));
  EXPECT_EQ(b->anchoredPosition(), Vector2(100, 50));
  // The canvas centre moves to (500, 350). Had the local position (-300, -250) been kept, B would
  // end up at (200, 100) instead of (100, 50).
  ui.SetScreenSize({1000, 700});
  Frame();
  EXPECT_EQ(b->transform().position(), Vector3(100, 50, 0))
      << "a transform-moved object keeps its place from the anchors on a resize";
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPlaceOrAnchoredPositionAsAsked) {
  Canvas* canvas = MakeCanvas();
  RectTransform* left = MakeRect(*canvas, "Left", {.position = {-200, 0}, .size = {200, 200}});
  RectTransform* right = MakeRect(*canvas, "Right", {.position = {200, 0}, .size = {200, 200}});
  RectTransform* a = MakeRect(*left, "A", {.position = {10, 10}, .size = {20, 20}});
  RectTransform* b = MakeRect(*left, "B", {.position = {10, 10}, .size = {20, 20}});
  Frame();
  // True keeps the world place: (210, 310) measured from the new parent's centre at (600, 300) is
  // (-390, 10). False keeps the anchored position, so the object moves along with its parent.
  a->transform().SetParent(&right->transform(), true);
  b->transform().SetParent(&right->transform(), false);
  EXPECT_EQ(a->transform().position(), Vector3(210, 310, 0));
  EXPECT_EQ(a->anchoredPosition(), Vector2(-390, 10));
  EXPECT_EQ(b->anchoredPosition(), Vector2(10, 10));
  EXPECT_EQ(b->transform().position(), Vector3(610, 310, 0));
}

TEST_F(RectTransformTest, EdgeInsetsAndSizesWithCurrentAnchors) {
  using E = RectTransform::Edge;
  struct EdgeCase {
    E edge;
    Vector2 lo, hi;  // world corners of a 100 x 100 box inset 10 from that edge
  };
  // The pivot (0.3, 0.7) places the box on the other axis.
  const EdgeCase cases[] = {{E::Left, {10, 230}, {110, 330}},
                            {E::Right, {690, 230}, {790, 330}},
                            {E::Bottom, {370, 10}, {470, 110}},
                            {E::Top, {370, 490}, {470, 590}}};
  Canvas* canvas = MakeCanvas();
  Frame();
  for (const EdgeCase& c : cases) {
    RectTransform* rt = MakeRect(*canvas, "Box", {.pivot = {0.3f, 0.7f}});
    rt->SetInsetAndSizeFromParentEdge(c.edge, 10, 100);
    ExpectCorners(*rt, c.lo, c.hi, "inset from an edge");
  }
  RectTransform* bar = MakeRect(*canvas, "Bar", {.anchorMin = {0, 0}, .anchorMax = {1, 0}});
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  // The anchors span the canvas width of 800, so a width of 300 is stored as the difference, 300 -
  // 800 = -500.
  EXPECT_EQ(bar->sizeDelta().x, -500);
  EXPECT_EQ(bar->rect().width, 300);
}

}  // namespace
}  // namespace engine::ui::test
