/*
 * Builds small canvas trees, flattens them with BuildDrawList and checks the commands that come
 * out: their order, corners, colours, textures and clip rectangles. Visible graphics become one
 * command each, and later commands are drawn on top of earlier ones. Expected positions are in
 * pixels on an 800 x 600 screen with y pointing up, so an offset of zero lands on (400, 300).
 * Tests that read commands by index assert the count first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui::test {
namespace {

using DrawListTest = UiTest;

// Checks a quad with upright sides, given its lower left and upper right corners. The corners must
// run lower left, upper left, upper right, lower right, and are compared without a tolerance.
void ExpectQuad(const DrawCommand& c, Vector2 lo, Vector2 hi, const char* what) {
  EXPECT_EQ(c.corners[0], lo) << what;
  EXPECT_EQ(c.corners[1], Vector2(lo.x, hi.y)) << what;
  EXPECT_EQ(c.corners[2], hi) << what;
  EXPECT_EQ(c.corners[3], Vector2(hi.x, lo.y)) << what;
}

TEST_F(DrawListTest, CanvasesInSortOrderGraphicsInHierarchyOrderWithTheirFields) {
  // Made first but sorted last, so the order of creation cannot be what puts the badge on top.
  Canvas* top = MakeCanvas("Top", 2);
  Canvas* back = MakeCanvas("Back", 0);
  auto* scaler = back->gameObject().AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {400, 300};  // twice the size on 800 x 600

  // The test owns the sprite and the image gets a plain pointer, so the sprite has to stay alive
  // through both builds.
  std::unique_ptr<Sprite> frame = Sprite::FromTexture("Textures/UI/frame.png", {64, 32});
  // Columns 16 to 48 of a texture 64 wide give u from 0.25 to 0.75; the full height gives v from 0
  // to 1.
  frame->rect = {16, 0, 32, 32};
  frame->border = {4, 5, 6, 7};
  // 200 x 100 units at scale 2 are 400 x 200 pixels around (400, 300), which is (200, 200) to
  // (600, 400).
  Image* panel = Make<Image>(*back, "Panel", {0, 0}, {200, 100});
  panel->SetSprite(frame.get());
  panel->type = ImageType::Sliced;
  panel->SetColor({1, 0, 0, 0.5f});
  // The offset is from the panel's centre: 25 units up is 50 pixels, so the title is centred on
  // (400, 350) and is 360 x 80 pixels in size.
  Text* title = Make<Text>(*panel, "Title", {0, 25}, {180, 40});
  title->SetText("Hello");
  title->fontSize = 20;
  title->alignment = TextAnchor::MiddleCenter;
  title->bold = true;
  Image* bar = Make<Image>(*panel, "Bar", {0, -25}, {180, 20});
  bar->SetTexture("Textures/UI/bar.png");
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillOrigin = 1;
  bar->SetFillAmount(0.4f);
  auto* badge = Make<RawImage>(*top, "Badge", {300, 200}, {50, 50});
  badge->texture = "Textures/badge.png";
  badge->uvRect = {0, 0, 0.5f, 0.5f};

  DrawList list;
  BuildDrawList(engine, kScreen, list);
  EXPECT_EQ(list.screenSize, kScreen);
  ASSERT_EQ(list.commands.size(), 4u);
  const DrawCommand& p = list.commands[0];
  const DrawCommand& t = list.commands[1];
  const DrawCommand& b = list.commands[2];
  const DrawCommand& r = list.commands[3];

  ExpectQuad(p, {200, 200}, {600, 400}, "panel, scaled by two");
  EXPECT_EQ(p.kind, DrawCommand::Kind::Image);
  EXPECT_EQ(p.color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(p.texture, "Textures/UI/frame.png");
  EXPECT_EQ(p.uvRect, Vector4(0.25f, 0, 0.75f, 1));
  EXPECT_EQ(p.imageType, ImageType::Sliced);
  EXPECT_EQ(p.border, Vector4(4, 5, 6, 7));
  EXPECT_FLOAT_EQ(p.pixelsPerUnit, 0.5f) << "a texture pixel covers two screen pixels";

  ExpectQuad(t, {220, 310}, {580, 390}, "title");
  EXPECT_EQ(t.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(t.text, "Hello");
  EXPECT_FLOAT_EQ(t.fontSize, 40) << "in screen pixels";
  EXPECT_EQ(t.alignment, TextAnchor::MiddleCenter);
  EXPECT_TRUE(t.bold);
  EXPECT_TRUE(t.wrap);

  EXPECT_EQ(b.texture, "Textures/UI/bar.png");
  // The bar was given a texture without a sprite rectangle, so it shows the whole picture.
  EXPECT_EQ(b.uvRect, Vector4(0, 0, 1, 1));
  EXPECT_EQ(b.imageType, ImageType::Filled);
  EXPECT_EQ(b.fillMethod, FillMethod::Horizontal);
  EXPECT_EQ(b.fillOrigin, 1);
  EXPECT_FLOAT_EQ(b.fillAmount, 0.4f);

  ExpectQuad(r, {675, 475}, {725, 525}, "the later canvas on top, unscaled");
  EXPECT_EQ(r.texture, "Textures/badge.png");
  EXPECT_EQ(r.uvRect, Vector4(0, 0, 0.5f, 0.5f));
  for (const DrawCommand& c : list.commands) EXPECT_FALSE(c.clip);

  // The same list is passed again: the count must still be 4, so a build replaces the old commands
  // instead of adding to them.
  top->sortingOrder = -1;
  BuildDrawList(engine, kScreen, list);
  ASSERT_EQ(list.commands.size(), 4u);
  EXPECT_EQ(list.commands[0].texture, "Textures/badge.png") << "now behind";
}

TEST_F(DrawListTest, GroupAlphaMultipliesDownTheTreeAndHiddenThingsAreLeftOut) {
  Canvas* canvas = MakeCanvas();
  Image* outer = Make<Image>(*canvas, "Outer", {0, 0});
  outer->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* inner = Make<Image>(*outer, "Inner", {0, 0});
  inner->SetColor({1, 1, 1, 0.8f});
  inner->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* own = Make<Image>(*inner, "Own", {0, 0});
  auto* ownGroup = own->gameObject().AddComponent<CanvasGroup>();
  ownGroup->SetAlpha(0.9f);
  // Cuts the chain of groups here: Own and the Leaf below it take 0.9 and nothing from the two
  // groups above.
  ownGroup->ignoreParentGroups = true;
  Image* leaf = Make<Image>(*own, "Leaf", {0, 0});
  Image* gone = Make<Image>(*canvas, "Gone", {0, 0});
  gone->gameObject().SetActive(false);
  Image* clear = Make<Image>(*canvas, "Clear", {0, 0});
  clear->SetColor({1, 1, 1, 0});
  Image* off = Make<Image>(*canvas, "Off", {0, 0});
  off->SetEnabled(false);

  DrawList list;
  BuildDrawList(engine, kScreen, list);
  // Seven images were made; the inactive object, the fully transparent image and the disabled one
  // give no command.
  ASSERT_EQ(list.commands.size(), 4u);
  EXPECT_FLOAT_EQ(list.commands[0].color.a, 0.5f);
  // The image's own 0.8 times both groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(list.commands[1].color.a, 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(list.commands[2].color.a, 0.9f) << "ignoring the groups above";
  EXPECT_FLOAT_EQ(list.commands[3].color.a, 0.9f);
  (void)leaf;
}

TEST_F(DrawListTest, MasksClipTheirChildrenAndMayHideTheirOwnGraphic) {
  Canvas* canvas = MakeCanvas();
  Image* window = Make<Image>(*canvas, "Window", {0, 0}, {200, 200});
  auto* mask = window->gameObject().AddComponent<Mask>();
  Image* inner = Make<Image>(*window, "Inner", {50, 0}, {200, 100});
  auto* innerMask = inner->gameObject().AddComponent<Mask>();
  Image* deep = Make<Image>(*inner, "Deep", {0, 0}, {50, 50});

  DrawList list;
  BuildDrawList(engine, kScreen, list);
  ASSERT_EQ(list.commands.size(), 3u);
  // A mask clips what is below it, not the graphic on its own object.
  EXPECT_FALSE(list.commands[0].clip);
  EXPECT_EQ(list.commands[1].clipRect, Vector4(300, 200, 500, 400));
  // Window spans x 300 to 500 and Inner 350 to 550, so the overlap is 350 to 500; Inner's y range
  // of 250 to 350 lies wholly inside Window's.
  EXPECT_EQ(list.commands[2].clipRect, Vector4(350, 250, 500, 350)) << "nested clips intersect";

  mask->showMaskGraphic = false;
  innerMask->SetEnabled(false);
  BuildDrawList(engine, kScreen, list);
  ASSERT_EQ(list.commands.size(), 2u);
  // Window's graphic is gone, so index 1 is now Deep. With the inner mask disabled it is clipped
  // by Window alone.
  EXPECT_EQ(list.commands[1].clipRect, Vector4(300, 200, 500, 400));
  // x = 320 is inside Window but left of Inner, which starts at 350, so the hit can come from
  // Window alone.
  EXPECT_EQ(ui.Raycast({320, 300}).gameObject.Get(), &window->gameObject())
      << "a hidden mask graphic still catches pointers";
  (void)deep;
}

// The draw list is flattened once and kept: every kind of change made between two builds must
// still show in the second one.
TEST_F(DrawListTest, EveryChangeBetweenBuildsShowsInTheNext) {
  // What a change can reach in one freshly built tree. The pointers own nothing and are valid only
  // while that row's engine lives.
  struct Scene {
    Canvas* back;
    Canvas* front;
    Image *a, *b, *d;
    Canvas* nested;  // on A's object, sorting with Back until told otherwise
    CanvasGroup* group;  // on B
    Mask* mask;          // on A
    Engine* engine;
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    std::vector<std::string> drawn;  // by texture, in drawing order
  };
  // Before a change the order is A, B, D: A and B are on Back with order 0, D on Front with order
  // 1. Children are drawn right after their parent, so moving D under A gives A, D, B.
  const Case cases[] = {
      {"unchanged", [](Scene&) {}, {"A", "B", "D"}},
      {"sibling order", [](Scene& s) { s.b->transform().SetAsFirstSibling(); },
       {"B", "A", "D"}},
      {"reparented",
       [](Scene& s) { s.d->transform().SetParent(&s.a->transform(), false); },
       {"A", "D", "B"}},
      {"moved to the other canvas",
       [](Scene& s) { s.a->transform().SetParent(&s.front->transform(), false); },
       {"B", "D", "A"}},
      {"object deactivated", [](Scene& s) { s.a->gameObject().SetActive(false); },
       {"B", "D"}},
      {"graphic disabled", [](Scene& s) { s.b->SetEnabled(false); }, {"A", "D"}},
      {"graphic added",
       [](Scene& s) {
         GameObject* e = GameObject::Create("E", &s.b->transform());
         e->AddComponent<RectTransform>();
         e->AddComponent<Image>()->SetTexture("E");
       },
       {"A", "B", "E", "D"}},
      {"object destroyed",
       [](Scene& s) {
         GameObject::Destroy(&s.a->gameObject());
         // Destruction takes effect at the end of a frame, so a step is needed before the second
         // build.
         s.engine->Step(1.0 / 60);
       },
       {"B", "D"}},
      {"nested canvas sorts on its own",
       [](Scene& s) {
         s.nested->overrideSorting = true;
         // Order 5 is above Front's 1, so A leaves its place in Back and is drawn after D.
         s.nested->sortingOrder = 5;
       },
       {"B", "D", "A"}},
      {"canvas order", [](Scene& s) { s.front->sortingOrder = -1; }, {"D", "A", "B"}},
      {"group faded out", [](Scene& s) { s.group->SetAlpha(0); }, {"A", "D"}},
      {"group disabled",
       [](Scene& s) {
         s.group->SetAlpha(0);
         // Alpha 0 alone would drop B, as in the row above; B being drawn shows that a disabled
         // group no longer counts.
         s.group->SetEnabled(false);
       },
       {"A", "B", "D"}},
      {"mask graphic hidden", [](Scene& s) { s.mask->showMaskGraphic = false; },
       {"B", "D"}},
      {"mask removed",
       [](Scene& s) {
         // Hidden first so that removing the mask has something to show: A must come back.
         // Otherwise the list would look the same before and after.
         s.mask->showMaskGraphic = false;
         GameObject::Destroy(s.mask);
         s.engine->Step(1.0 / 60);
       },
       {"A", "B", "D"}},
  };
  for (const Case& c : cases) {
    // A new engine per row keeps one change from leaking into the next. It is made before the
    // canvases, since the helpers that create them are not told which engine to use.
    Engine fresh;
    UiSystem& freshUi = fresh.Get<UiSystem>();
    freshUi.SetScreenSize(kScreen);
    Scene s{};
    s.engine = &fresh;
    s.back = MakeCanvas("Back", 0);
    s.front = MakeCanvas("Front", 1);
    s.a = Make<Image>(*s.back, "A", {-100, 0});
    s.b = Make<Image>(*s.back, "B", {100, 0});
    s.d = Make<Image>(*s.front, "D", {0, 100});
    // The texture is set to the object's name so that a command can be traced back to its image.
    for (Image* i : {s.a, s.b, s.d}) i->SetTexture(i->name());
    s.nested = s.a->gameObject().AddComponent<Canvas>();
    s.group = s.b->gameObject().AddComponent<CanvasGroup>();
    s.mask = s.a->gameObject().AddComponent<Mask>();
    DrawList list;
    // This first build fills the list that is kept between builds. Without it the second build
    // would start from nothing and could not show stale entries.
    freshUi.BuildDrawList(kScreen, list);
    c.change(s);
    freshUi.BuildDrawList(kScreen, list);
    std::vector<std::string> drawn;
    for (const DrawCommand& cmd : list.commands) drawn.emplace_back(cmd.texture);
    EXPECT_EQ(drawn, c.drawn) << c.name;
  }
}

TEST_F(DrawListTest, PreserveAspectFitsTheSpriteInsideTheRect) {
  Canvas* canvas = MakeCanvas();
  std::unique_ptr<Sprite> wide = Sprite::FromTexture("Textures/wide.png", {200, 100});
  Image* image = Make<Image>(*canvas, "Wide", {0, 0}, {100, 100});
  image->SetSprite(wide.get());
  image->preserveAspect = true;
  DrawList list;
  BuildDrawList(engine, kScreen, list);
  ASSERT_EQ(list.commands.size(), 1u);
  // A 2:1 sprite in a 100 x 100 rectangle keeps the full width and gets 50 in height: y from 275
  // to 325 around 300.
  ExpectQuad(list.commands[0], {350, 275}, {450, 325}, "centred, half as tall");
  image->SetNativeSize();
  EXPECT_EQ(image->GetComponent<RectTransform>()->sizeDelta(), Vector2(200, 100));
}

}  // namespace
}  // namespace engine::ui::test
