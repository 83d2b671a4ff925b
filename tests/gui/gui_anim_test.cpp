/*
 * Checks how a GUIAnim plays a set of graphic animations as one and reports a single finish.
 * Scales, fades and moves are put on a root and its children first, then GUIAnim is added and
 * picks them up. PlayAnim sends them towards the visible or hidden end, and Run lets time pass
 * between the checks. The canvas group on the root is shared state: fades write its alpha and the
 * GUIAnim switches its interactable flag. The last suite drives a GraphicFade directly, without a
 * GUIAnim.
 */
#include "gui/anim/gui_anim.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "gui/anim/graphic_fade.h"
#include "gui/anim/graphic_move.h"
#include "gui/anim/graphic_scale.h"
#include "tests/gui/gui_test_support.h"

namespace gui_test {
namespace {

class GuiAnimTest : public GuiTest {
 protected:
  // A root with a canvas group; the group is added last so it collects what is there.
  engine::GameObject* root = engine::GameObject::Create("Root");
  // Initialised after `root`, which it needs; the two declarations must stay in this order.
  engine::ui::CanvasGroup* group = root->AddComponent<engine::ui::CanvasGroup>();

  // Both directions are linear and last 1 s between scale 0 and 1, so while opening the expected
  // scale equals the seconds played. `mustWait` tells whether the group's finish waits for this
  // animation.
  GraphicScale* AddScale(engine::GameObject& go, bool mustWait) {
    auto* s = go.AddComponent<GraphicScale>();
    s->mustWait = mustWait;
    s->visibleConfigs.Scale = {1, 1, 1};
    s->visibleConfigs.TimeDo = 1;
    s->visibleConfigs.Ease = engine::Ease::Linear;
    s->hiddenConfigs.Scale = {0, 0, 0};
    s->hiddenConfigs.TimeDo = 1;
    s->hiddenConfigs.Ease = engine::Ease::Linear;
    return s;
  }
};

// Five animations are added and three count: the first scale on the root, the fade, and the scale
// on the active child. The one with ControlByGUIAnim off and the one on the inactive child are
// left out.
TEST_F(GuiAnimTest, CollectsControlledVisibleAnimationsOnce) {
  AddScale(*root, true);
  AddScale(*root, true)->ControlByGUIAnim = false;
  engine::GameObject* hiddenChild = engine::GameObject::Create("Off", &root->transform());
  AddScale(*hiddenChild, true);
  hiddenChild->SetActive(false);
  engine::GameObject* child = engine::GameObject::Create("On", &root->transform());
  root->AddComponent<GraphicFade>();
  AddScale(*child, true);
  auto* anim = root->AddComponent<GUIAnim>();
  EXPECT_EQ(anim->anims.size(), 3u);
  EXPECT_EQ(anim->group(), group);
}

// The finish runs inside PlayAnim while the scale goes on by itself. After 0.5 s it is about half
// way, and after 1.25 s it is past its 1 s length.
TEST_F(GuiAnimTest, UnwaitedScaleLetsTheGroupFinishAtOnce) {
  GraphicScale* scale = AddScale(*root, false);
  auto* anim = root->AddComponent<GUIAnim>();
  int finished = 0;
  anim->PlayAnim(GraphicState::Visible, [&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(root->transform().localScale(), engine::Vector3(0)) << "starts from the hidden end";
  Run(0.5);
  EXPECT_NEAR(root->transform().localScale().x, 0.5f, 0.07f) << "still scaling";
  Run(0.75);
  EXPECT_EQ(root->transform().localScale(), engine::Vector3(1));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(scale->doingTween.IsActive());
}

// The hide is replaced half way through its 1 s. Its callback is dropped, neither run at the
// moment of replacement nor later, though 1.5 s would be enough for both.
TEST_F(GuiAnimTest, NewerPlayReplacesTheOlderOnesFinish) {
  AddScale(*root, true);
  auto* anim = root->AddComponent<GUIAnim>();
  std::vector<std::string> ends;
  anim->PlayAnim(GraphicState::Hidden, [&] { ends.push_back("hidden"); });
  Run(0.5);
  anim->PlayAnim(GraphicState::Visible, [&] { ends.push_back("visible"); });
  Run(1.5);
  EXPECT_EQ(ends, (std::vector<std::string>{"visible"}));
}

// With no animations collected the callback must still run, or a caller waiting for it would hang.
TEST_F(GuiAnimTest, NothingToPlayFinishesAtOnce) {
  auto* anim = root->AddComponent<GUIAnim>();
  EXPECT_FALSE(anim->NeedPlayAnim(GraphicState::Visible));
  int finished = 0;
  anim->PlayAnim(GraphicState::Visible, [&] { ++finished; });
  EXPECT_EQ(finished, 1);
}

// skipOpenAnim affects the visible direction alone. Playing a skipped direction still applies its
// end state within the call, and an empty callback is accepted.
TEST_F(GuiAnimTest, SkipFlagsGateEachDirection) {
  AddScale(*root, true);
  auto* anim = root->AddComponent<GUIAnim>();
  anim->skipOpenAnim = true;
  EXPECT_FALSE(anim->NeedPlayAnim(GraphicState::Visible));
  EXPECT_TRUE(anim->NeedPlayAnim(GraphicState::Hidden));
  anim->PlayAnim(GraphicState::Visible, {});
  EXPECT_EQ(root->transform().localScale(), engine::Vector3(1)) << "jumped to the end";
}

// A fade of 1 s and a move of 0.5 s after a 0.5 s delay: the group ends with the later one, and
// takes no touches until then.
TEST_F(GuiAnimTest, OpensWhenTheLastAnimationEndsAndIsUntouchableMeanwhile) {
  root->AddComponent<engine::ui::RectTransform>();
  auto* fade = root->AddComponent<GraphicFade>();
  fade->visibleConfigs.TimeDo = 1;
  fade->hiddenConfigs.Alpha = 0;
  engine::GameObject* panel = engine::GameObject::Create("Panel", &root->transform());
  panel->AddComponent<engine::ui::RectTransform>();
  auto* move = panel->AddComponent<GraphicMove>();
  move->delayPlay = 0.5f;
  move->hiddenConfigs.AnchorPosition = {0, -300};
  auto* anim = root->AddComponent<GUIAnim>();
  anim->animatingInteractable = false;
  int finished = 0;
  anim->PlayAnim(GraphicState::Visible, [&] { ++finished; });
  EXPECT_FALSE(group->interactable);
  // At 0.875 s the fade has an eighth of its time left, and the move is 0.375 s into its own run
  // after the delay.
  Run(0.875);
  EXPECT_EQ(finished, 0) << "the fade is still running";
  EXPECT_NE(panel->GetComponent<engine::ui::RectTransform>()->anchoredPosition(),
            engine::Vector2(0, 0));
  EXPECT_FALSE(group->interactable);
  // Now at 1.25 s, past both ends at 1 s.
  Run(0.375);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(group->interactable);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_EQ(panel->GetComponent<engine::ui::RectTransform>()->anchoredPosition(),
            engine::Vector2(0, 0));
}

// Skipping the close: everything jumps to its hidden end and the finish runs at once, and a
// screen whose animated opening it cut short takes touches again.
TEST_F(GuiAnimTest, SkippedCloseJumpsToHiddenAndFinishesAtOnce) {
  AddScale(*root, true);
  auto* anim = root->AddComponent<GUIAnim>();
  anim->animatingInteractable = false;
  anim->skipCloseAnim = true;
  anim->PlayAnim(GraphicState::Visible, {});
  // A quarter of the way into the 1 s opening, so the group is still locked when the close
  // arrives.
  Run(0.25);
  EXPECT_FALSE(group->interactable);
  int finished = 0;
  anim->PlayAnim(GraphicState::Hidden, [&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(root->transform().localScale(), engine::Vector3(0));
  // The opening's own finish will not run any more, so the skipped close has to release the group
  // itself.
  EXPECT_TRUE(group->interactable);
  // Longer than the rest of the opening: a tween left alive would have brought the scale back to
  // 1.
  Run(1.5);
  EXPECT_EQ(root->transform().localScale(), engine::Vector3(0)) << "the opening was killed";
}

// One direction of the fade, with the alpha it must start from and the one it must reach.
struct FadeCase {
  const char* name;
  GraphicState state;
  float from, to;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class GraphicFadeTest : public GuiAnimTest, public ::testing::WithParamInterface<FadeCase> {};

// Each way the fade starts from the other state's alpha, whatever the group showed before.
TEST_P(GraphicFadeTest, FadesFromTheOtherStatesAlpha) {
  auto* fade = root->AddComponent<GraphicFade>();
  fade->visibleConfigs.Alpha = 1;
  fade->hiddenConfigs.Alpha = 0;
  for (GraphicFadeConfig* c : {&fade->visibleConfigs, &fade->hiddenConfigs}) {
    c->TimeDo = 1;
    c->Ease = engine::Ease::Linear;
  }
  // Neither end's alpha, so the check right after PlayAnimation shows that the start value was
  // really reset.
  group->SetAlpha(0.5f);
  bool finished = false;
  fade->PlayAnimation(GetParam().state, [&] { finished = true; });
  EXPECT_FLOAT_EQ(group->alpha(), GetParam().from);
  Run(0.25);
  // A quarter of the way along a linear 1 s fade: 0.25 when showing, 0.75 when hiding.
  EXPECT_NEAR(group->alpha(), GetParam().from + (GetParam().to - GetParam().from) * 0.25f, 0.05f);
  Run(1);
  EXPECT_FLOAT_EQ(group->alpha(), GetParam().to);
  EXPECT_TRUE(finished);
}

// The case name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(States, GraphicFadeTest,
                         ::testing::Values(FadeCase{"show", GraphicState::Visible, 0, 1},
                                           FadeCase{"hide", GraphicState::Hidden, 1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gui_test
