/*
 * Runs a full-screen curtain through its fade in, wait and fade out while game time is stopped.
 * The fixture builds the curtain by hand with short times, and callbacks write their name and the
 * real time into the event list. ShowTransition() hands back one shared settings object, on which
 * callbacks are chained and from which they are cleared after running. A second call during a run
 * starts the curtain again but keeps the callbacks already set.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/transition_gui.h"
#include "tests/gui/gui_test_support.h"

namespace gui_test {
namespace {

class TransitionTest : public GuiTest {
 protected:
  TransitionTest() {
    auto* canvas = engine::GameObject::Create("Transition")->AddComponent<engine::ui::Canvas>();
    engine::GameObject* curtainObject = engine::GameObject::Create("Curtain", &canvas->transform());
    curtainObject->AddComponent<engine::ui::RectTransform>();
    curtain = curtainObject->AddComponent<engine::ui::Image>();
    curtain->SetColor(engine::Color::Black());
    transition = canvas->gameObject().AddComponent<TransitionGUI>();
    // The curtain and the times are assigned before the first frame, on which the component hides
    // the curtain.
    transition->curtain = curtain;
    transition->timeOpen = 0.5f;
    transition->timeWait = 0.25f;
    transition->timeClose = 0.5f;
    Frame();
  }
  // Each callback notes the real time it ran at.
  std::function<void()> At(const char* what) {
    // The pointer is captured, not the text, so `what` must be a string literal or otherwise
    // outlive the transition.
    return [what] { Note(fmt::format("{} {}", what, engine::Time::unscaledTime())); };
  }

  engine::ui::Image* curtain = nullptr;
  TransitionGUI* transition = nullptr;
};

TEST_F(TransitionTest, StepsRunInOrderOnRealTimeWhilePaused) {
  EXPECT_FALSE(curtain->gameObject().activeSelf()) << "hidden on the first frame";
  EXPECT_EQ(TransitionGUI::Ins(), transition);
  engine::Time::SetTimeScale(0);
  const double start = engine::Time::unscaledTime();
  transition->ShowTransition()
      .OnOpenComplete(At("covered"))
      .OnClose(At("lifting"))
      .OnFinish(At("finished"));
  EXPECT_TRUE(transition->IsShowing);
  EXPECT_TRUE(curtain->gameObject().activeSelf());
  EXPECT_TRUE(curtain->raycastTarget);
  EXPECT_FLOAT_EQ(curtain->color().a, 0);
  Run(0.25);
  // Halfway through the 0.5 s fade the alpha is near 0.5; the wide bounds allow for a frame of
  // lag.
  EXPECT_GT(curtain->color().a, 0.2f);
  EXPECT_LT(curtain->color().a, 0.8f);
  Run(2);
  ASSERT_EQ(events.size(), 3u);
  // The fade lands a frame after its tween was made, the waits resume after tasks: allow a step
  // or two on each edge.
  const double times[] = {0.5, 0.75, 1.25};
  const char* names[] = {"covered", "lifting", "finished"};
  for (int i = 0; i < 3; ++i) {
    double t = 0;
    char name[16] = {};
    // The width of 15 leaves room for the terminator in the 16-byte buffer.
    ASSERT_EQ(std::sscanf(events[static_cast<size_t>(i)].c_str(), "%15s %lf", name, &t), 2);
    EXPECT_STREQ(name, names[i]);
    EXPECT_NEAR(t - start, times[i], 2.5 * kStep) << names[i];
  }
  EXPECT_FALSE(transition->IsShowing);
  EXPECT_FALSE(curtain->gameObject().activeSelf());
  EXPECT_FALSE(curtain->raycastTarget);
}

TEST_F(TransitionTest, CallbacksRunOnceAndSurviveARestart) {
  TransitionSettings& settings = transition->ShowTransition().OnFinish(At("finished"));
  // A quarter second is half the fade, so the next call interrupts a run that has not yet covered
  // the screen.
  Run(0.25);
  EXPECT_EQ(&transition->ShowTransition(), &settings) << "the shared settings";
  // Set through the reference from the first call, yet it serves the restarted run.
  settings.OnOpenComplete(At("covered"));
  Run(3);
  // Exactly two events: the interrupted run does not go on to fire its own callbacks beside the
  // new one.
  ASSERT_EQ(events.size(), 2u);
  // Each event ends with a time, so only its beginning is compared.
  EXPECT_EQ(events[0].rfind("covered", 0), 0u);
  EXPECT_EQ(events[1].rfind("finished", 0), 0u);

  transition->ShowTransition();
  Run(3);
  EXPECT_EQ(events.size(), 2u) << "cleared once run";
}

}  // namespace
}  // namespace gui_test
