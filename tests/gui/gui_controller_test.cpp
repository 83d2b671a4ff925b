/*
 * Checks how the controller creates, finds, opens and closes screens, and how popups and pauses
 * are counted along the way. A screen is instantiated from a template on first use, kept under the
 * controller's object and listed in instantiatedGUIs, so later calls by class or by name reach the
 * same instance. Screens may animate, so tests call Run to let an opening or closing end, and read
 * what was reported, in order, from `events`. Open popups and held pauses are two separate counts,
 * and the pause count drives the global time scale. The suites are aliases of one fixture,
 * GuiTest.
 */
#include "gui/gui_controller.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "gui/anim/gui_anim.h"
#include "tests/gui/gui_test_support.h"

namespace gui_test {
namespace {

using ControllerTest = GuiTest;

TEST_F(ControllerTest, CreatesEachScreenOnceUnderItsPersistentObject) {
  // Must be set before the first Open, since the instantiation line counted below is logged during
  // creation and only on request.
  controller().showLog = true;
  AnimatedScreenGUI* first = controller().Open<AnimatedScreenGUI>();
  ASSERT_NE(first, nullptr);
  Run(1.5);
  first->Close();
  Run(1.5);
  AnimatedScreenGUI* again = controller().Open<AnimatedScreenGUI>();
  EXPECT_EQ(again, first);
  EXPECT_EQ(controller().GetGUI<AnimatedScreenGUI>(), first);

  EXPECT_EQ(controller().gameObject().name(), "[Kelto Extension] GUIController");
  EXPECT_EQ(controller().transform().childCount(), 1u) << "no second copy of the template";
  EXPECT_EQ(first->gameObject().name(), "AnimatedScreenGUI");
  EXPECT_EQ(&first->transform().parent()->gameObject(), &controller().gameObject());
  EXPECT_EQ(engine::Log::Get().Count("[GuiController] Instantiated GUI: AnimatedScreenGUI"), 1u);
  EXPECT_EQ(first->GuiName(), "AnimatedScreenGUI");
  EXPECT_EQ(first->MainCanvas(), first->GetComponent<engine::ui::Canvas>());
}

// The counterpart of the test above: showLog is left alone, and creating a screen logs no
// information line.
TEST_F(ControllerTest, InformationLinesOnlyWhenAsked) {
  controller().Open<PauseAGUI>();
  EXPECT_FALSE(engine::Log::Get().Contains("Instantiated GUI"));
}

// Close goes through the same creation as Open, then plays the hide. The screen is active until
// that ends, and "closed" is the one event reported, with no "opened" before it.
TEST_F(ControllerTest, ClosingANeverOpenedScreenCreatesItAndPlaysItsHide) {
  AnimatedScreenGUI* gui = controller().Close<AnimatedScreenGUI>();
  ASSERT_NE(gui, nullptr);
  EXPECT_TRUE(gui->gameObject().activeSelf()) << "hidden only once the hide animation ends";
  Run(1.25);
  EXPECT_FALSE(gui->gameObject().activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

// Both calls fail and each logs its own error, hence a count of 2. A failed lookup must leave
// neither a child object nor an entry in the map.
TEST_F(ControllerTest, MissingTemplateLogsAndOpensNothing) {
  EXPECT_EQ(controller().Open<MapGUIZ>(), nullptr);
  EXPECT_EQ(controller().Close<MapGUIZ>(), nullptr);
  EXPECT_EQ(engine::Log::Get().Count("[GuiController] Cant find MapGUIZ. Please check path and "
                                     "prefab name to instantiate this GUI."),
            2u);
  EXPECT_EQ(engine::Log::Get().lines().back().level, engine::LogLevel::Error);
  EXPECT_EQ(controller().transform().childCount(), 0u);
  EXPECT_TRUE(controller().instantiatedGUIs.empty());
}

TEST_F(ControllerTest, TemplateWithoutTheClassOnItsRootIsRejected) {
  EXPECT_EQ(controller().Open<WrongRootGUI>(), nullptr);
  EXPECT_TRUE(engine::Log::Get().Contains("WrongRootGUI"));
  // The rejected copy is gone from the controller's children after a frame, so the count is read
  // afterwards.
  Frame();
  EXPECT_EQ(controller().transform().childCount(), 0u) << "the stray copy is destroyed";
}

// The sub path and the class name are joined with no separator: "Popup" and "SubPathGUI" give
// "PopupSubPathGUI". A sub path meant as a folder would have to carry its own slash.
TEST_F(ControllerTest, SubPathIsPlainlyConcatenated) {
  EXPECT_EQ(GetSubPath<SubPathGUI>(), "Popup");
  EXPECT_EQ(GetSubPath<AnimatedScreenGUI>(), "");
  SubPathGUI* gui = controller().Open<SubPathGUI>();
  ASSERT_NE(gui, nullptr) << "loaded from GUI/PopupSubPathGUI";
  EXPECT_EQ(gui->gameObject().name(), "SubPathGUI");
}

TEST_F(ControllerTest, ByNameReachesTheSameScreenAsByClass) {
  BaseGUI* byName = controller().Open("AnimatedScreenGUI");
  ASSERT_NE(byName, nullptr);
  EXPECT_TRUE(byName->gameObject().activeSelf());
  EXPECT_EQ(controller().GetGUI<AnimatedScreenGUI>(), byName);
  // Created by class here, then opened by name through its base type: the same pointer must come
  // back, leaving two screens under the controller.
  PauseAGUI* byClass = controller().GetGUI<PauseAGUI>();
  EXPECT_EQ(controller().Open<BasePauseGUI>("PauseAGUI"), byClass) << "as a base it is";
  EXPECT_EQ(controller().transform().childCount(), 2u);
  Run(1.5);
  EXPECT_EQ(controller().Close("AnimatedScreenGUI"), byName);
  Run(1.5);
  EXPECT_FALSE(byName->gameObject().activeSelf());
}

TEST_F(ControllerTest, ByNameGivesNothingItCannotVouchFor) {
  // `why` is a piece of the log text expected for that name.
  const struct {
    const char* name;
    const char* why;
  } cases[] = {
      {"MapGUIZ", "Cant find MapGUIZ"},
      {"WrongRootGUI", "The template of WrongRootGUI has no WrongRootGUI on its root"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(controller().Open(c.name), nullptr);
    EXPECT_TRUE(engine::Log::Get().Contains(c.why));
  }
  // A screen that is not what the caller needs is created but never opened.
  EXPECT_EQ(controller().Open<BasePauseGUI>("AnimatedScreenGUI"), nullptr);
  // The failed request still created the screen and kept it. Its opening animation was not
  // started, so no event turns up even after 1.5 s.
  EXPECT_NE(controller().GetGUI<AnimatedScreenGUI>(), nullptr);
  Run(1.5);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(controller().transform().childCount(), 1u) << "the stray copy is destroyed";
}

// The map holds references that notice destruction. A dead entry is replaced under the same name,
// so the size stays 1 and the entry points to the new screen.
TEST_F(ControllerTest, DestroyedScreenIsCreatedAgain) {
  PauseAGUI* gui = controller().GetGUI<PauseAGUI>();
  engine::GameObject::Destroy(&gui->gameObject());
  Frame();
  PauseAGUI* fresh = controller().GetGUI<PauseAGUI>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(controller().instantiatedGUIs.size(), 1u);
  EXPECT_EQ(controller().instantiatedGUIs.at("PauseAGUI").Get(), fresh);
}

// One screen is open and the other was created without being opened; both must end up inactive.
TEST_F(ControllerTest, HideAllClosesEveryCreatedScreen) {
  auto* a = controller().Open<AnimatedScreenGUI>();
  auto* p = controller().GetGUI<PauseAGUI>();  // created, never opened
  Run(1.5);
  controller().HideAllGUI();
  Run(1.5);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(p->gameObject().activeSelf());
}

TEST_F(ControllerTest, RegisteredScreensAreListed) {
  auto names = BaseGUIExtension::AllImplements();
  for (const char* n : {"LoadingGUI", "RateGUI", "AnimatedScreenGUI", "MapGUIZ"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  EXPECT_EQ(std::count(names.begin(), names.end(), "RateGUI"), 1) << "registered twice, kept once";
}

using ScreenTest = GuiTest;

// The callback runs inside Close, while the screen is still active, and "closed" follows once the
// hide has ended. It is used up by that one close: the second open and close leave `calls` at 1.
TEST_F(ScreenTest, CloseCallbackRunsOnceBeforeTheHideAnimation) {
  auto* gui = controller().Open<AnimatedScreenGUI>();
  Run(1.5);
  events.clear();
  int calls = 0;
  gui->OnClose([&] {
    ++calls;
    Note("callback");
  });
  gui->Close();
  EXPECT_EQ(events, (std::vector<std::string>{"callback"}));
  EXPECT_TRUE(gui->gameObject().activeSelf());
  Run(1.5);
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "closed"}));

  gui->Open();
  Run(1.5);
  gui->Close();
  Run(1.5);
  EXPECT_EQ(calls, 1);
}

TEST_F(ScreenTest, OpeningShowsFirstAndReportsWhenTheLongestAnimationEnds) {
  auto* gui = controller().GetGUI<AnimatedScreenGUI>();
  // Start inactive, so that the check after Open proves the screen is activated before its
  // animation has run.
  gui->gameObject().SetActive(false);
  engine::Time::SetTimeScale(0);  // screens animate on real time
  gui->Open();
  EXPECT_TRUE(gui->gameObject().activeSelf());
  auto* group = gui->GetComponent<engine::ui::CanvasGroup>();
  EXPECT_FALSE(group->interactable) << "animatingInteractable is false";
  // Between the two ends: at 0.75 s the fade is complete but the slide is not, so neither the
  // event nor the touches may come yet. By 1.25 s both animations are over.
  Run(0.75);
  EXPECT_FLOAT_EQ(group->alpha(), 1) << "the fade is done";
  EXPECT_TRUE(events.empty()) << "the slide still runs";
  EXPECT_FALSE(group->interactable);
  Run(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
  EXPECT_TRUE(group->interactable);
}

TEST_F(ScreenTest, ReopeningDuringTheHideLeavesItOpen) {
  auto* gui = controller().Open<AnimatedScreenGUI>();
  Run(1.5);
  events.clear();
  // The hide is interrupted after 0.5 s. Were its finish to run later, it would deactivate the
  // screen that has just been reopened.
  gui->Close();
  Run(0.5);
  gui->Open();
  Run(2);
  EXPECT_TRUE(gui->gameObject().activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"opened"})) << "the hide's finish never runs";
}

TEST_F(ScreenTest, SkippedCloseAnimationJumpsToHidden) {
  auto* gui = controller().Open<AnimatedScreenGUI>();
  Run(1.5);
  events.clear();
  // Set after the opening has ended, so the close alone is skipped. "closed", the inactive state,
  // the zero alpha and the panel's hidden position are all in place when Close returns, with no
  // frame run.
  gui->Anim()->skipCloseAnim = true;
  gui->Close();
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
  EXPECT_FALSE(gui->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(gui->GetComponent<engine::ui::CanvasGroup>()->alpha(), 0);
  auto* panel =
      gui->transform().Find("Panel")->gameObject().GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(panel->anchoredPosition(), engine::Vector2(0, -600));
}

using PopupTest = GuiTest;

// The count follows calls to Open, not distinct popups: two opens of one popup make 2, and a
// single close leaves 1. No frame is needed, because this popup's close finishes within the call.
TEST_F(PopupTest, EveryOpenCountsAndEveryFinishedCloseUncounts) {
  auto* a = controller().Open<PauseAGUI>();
  EXPECT_TRUE(BasePopupGUI::HasOpeningPopup());
  a->Open();
  EXPECT_EQ(BasePopupGUI::OpeningCount(), 2) << "an already open popup counts again";
  a->Close();
  EXPECT_EQ(BasePopupGUI::OpeningCount(), 1);
}

// Goes through the button named "Close" rather than calling Close directly, and must give the same
// result: popup hidden, count back to zero, time running.
TEST_F(PopupTest, CloseButtonClosesThePopup) {
  auto* a = controller().Open<PauseAGUI>();
  a->transform().Find("Close")->gameObject().GetComponent<engine::ui::Button>()->Press();
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(BasePopupGUI::HasOpeningPopup());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// Each pausing popup holds a pause of its own. Closing the first takes the count from 2 to 1 and
// time stays stopped; it resumes when the second brings it to 0.
TEST_F(PopupTest, NestedPausingPopupsResumeWithTheLast) {
  auto& manager = *KeltoExtension::KeltoEManager::Ins();
  auto* a = controller().Open<PauseAGUI>();
  auto* b = controller().Open<PauseBGUI>();
  EXPECT_EQ(manager.numPaused, 2);
  a->Close();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(manager.IsPaused());
  b->Close();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(manager.numPaused, 0);
}

// Unlike the count of open popups, a popup's pause is held once however often it is opened, so one
// close is enough to resume time.
TEST_F(PopupTest, OpeningAPausingPopupTwiceHoldsOnePause) {
  auto* a = controller().Open<PauseAGUI>();
  a->Open();
  EXPECT_EQ(KeltoExtension::KeltoEManager::Ins()->numPaused, 1);
  a->Close();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  a->Close();  // closing again releases nothing more
  EXPECT_EQ(KeltoExtension::KeltoEManager::Ins()->numPaused, 0);
}

using PauseCounterTest = GuiTest;

// Walks the counter through a fixed sequence in which every step depends on the one before, so
// rows cannot be reordered.
TEST_F(PauseCounterTest, CountsHoldersAndMayGoBelowZero) {
  auto& m = *KeltoExtension::KeltoEManager::Ins();
  struct Step {
    bool pause;
    int count;
    float timeScale;
  };
  // Releasing from 2 to 1 keeps time stopped, and from 1 to 0 restarts it. One more release gives
  // -1 with time running. A pause from there gives count 0 and still sets the time scale to 0,
  // while IsPaused, which looks for a count above zero, is false.
  const Step steps[] = {{true, 1, 0},   {true, 2, 0}, {false, 1, 0}, {false, 0, 1},
                        {false, -1, 1}, {true, 0, 0}, {false, -1, 1}};
  int i = 0;
  for (const Step& s : steps) {
    s.pause ? m.Pause() : m.UnPause();
    EXPECT_EQ(m.numPaused, s.count) << "step " << i;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), s.timeScale) << "step " << i;
    EXPECT_EQ(m.IsPaused(), s.count > 0) << "step " << i;
    ++i;
  }
}

}  // namespace
}  // namespace gui_test
