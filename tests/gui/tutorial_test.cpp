// The click tutorial lets only its button be pressed and holds the game paused until it is; the
// speech bubble types its lines; the event relay calls only what is registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/speech.h"
#include "kit/click_tutorial.h"
#include "kit/observer.h"
#include "kit/tutorial_hole_controller.h"
#include "tests/gui/gui_test_support.h"

namespace gui_test {
namespace {

using KeltoExtension::KeltoEManager;

class TutorialTest : public GuiTest {
 protected:
  // Sets up two buttons that cannot overlap: each is 200 by 100, and their centres lie 400 apart
  // across and 600 apart in height. Both report their clicks into the shared events list under a
  // short name.
  TutorialTest() {
    content.SetRoot(CONTENT_DIR);
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    canvas->gameObject().AddComponent<engine::ui::RectTransform>();
    target = MakeButton("Target", {-200, -300});
    other = MakeButton("Other", {200, 300});
    Listen(*target, "target");
    Listen(*other, "other");
  }

  engine::ui::Button* MakeButton(const std::string& name, engine::Vector2 at) {
    auto* go = engine::GameObject::Create(name, &canvas->transform());
    auto* rt = go->AddComponent<engine::ui::RectTransform>();
    rt->SetSizeDelta({200, 100});
    rt->SetAnchoredPosition(at);
    go->AddComponent<engine::ui::Image>();
    return go->AddComponent<engine::ui::Button>();
  }
  void Listen(engine::ui::Button& b, std::string what) {
    // The handler outlives this call, so it takes its own copy of the name. The token goes into
    // subs to keep the subscription for the whole test.
    subs.push_back(b.onClick.Subscribe([this, what] { events.push_back(what); }));
  }
  static engine::Vector2 Center(const engine::Component& c) {
    engine::Vector3 w[4];
    c.GetComponent<engine::ui::RectTransform>()->GetWorldCorners(w);
    // Corners 0 and 2 are diagonal, so their mean is the centre: (0, 0) and (200, 100) give (100,
    // 50).
    return engine::Vector2((w[0] + w[2]) * 0.5f);
  }
  // Press and release each get a frame of their own, so the UI sees a finger go down and later
  // lift rather than both in one step.
  void Tap(engine::Vector2 p) {
    engine.input().TouchDown(0, p);
    Frame();
    engine.input().TouchUp(0, p);
    Frame();
  }

  KeltoEManager& manager() { return *KeltoEManager::Ins(); }
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::Button* target = nullptr;
  engine::ui::Button* other = nullptr;
  std::vector<engine::Subscription> subs;
};

TEST_F(TutorialTest, OnlyTheTaughtButtonTakesATapAndItsPressReleasesThePause) {
  int finished = 0;
  manager().ShowClickTutorial(canvas, target, [&] { ++finished; });
  int ignored = 0;
  // Asked for while the first tutorial is showing, this one must leave no trace: its finish never
  // runs and the pause count stays at 1, so a single release is enough to resume the game.
  manager().ShowClickTutorial(canvas, other, [&] { ++ignored; });
  EXPECT_TRUE(manager().IsPaused());
  EXPECT_EQ(manager().numPaused, 1) << "the second tutorial was ignored";
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Frame();

  // The last point sits 120 above the target's centre. The button reaches only 50 up from there,
  // so this tap is a near miss just outside the hole.
  const engine::Vector2 taps[] = {
      Center(*other), {20, 20}, {700, 1260}, Center(*target) + engine::Vector2(0, 120)};
  for (engine::Vector2 p : taps) Tap(p);
  EXPECT_TRUE(events.empty()) << "the overlay caught every tap off the hole";
  EXPECT_EQ(finished, 0);

  // One tap has to do everything: reach the real button, run the finish, drop the pause and end
  // the tutorial.
  Tap(Center(*target));
  EXPECT_EQ(events, (std::vector<std::string>{"target"}));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ignored, 0);
  EXPECT_FALSE(manager().IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(manager().isShowingClickTutorial);

  Tap(Center(*other));
  Tap(Center(*target));
  EXPECT_EQ(events, (std::vector<std::string>{"target", "other", "target"})) << "overlay gone";
  EXPECT_EQ(finished, 1) << "the finish ran once";
}

TEST_F(TutorialTest, AnotherHolderKeepsTheGamePausedAfterTheTutorial) {
  // Pauses are counted by holder. This call makes 1 and the tutorial makes 2; the tap on the
  // target brings it back to 1, so time stays at 0 until the UnPause below gives up the last hold.
  manager().Pause();
  manager().ShowClickTutorial(canvas, target, {});
  Frame();
  Tap(Center(*target));
  EXPECT_EQ(manager().numPaused, 1);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  manager().UnPause();
  EXPECT_EQ(engine::Time::timeScale(), 1);

  // The pooled overlay teaches the next button.
  int finished = 0;
  manager().ShowClickTutorial(canvas, other, [&] { ++finished; });
  Frame();
  // The former target is now off the hole, so this tap must be swallowed. The one "target" in the
  // expected list comes from the first tutorial.
  Tap(Center(*target));
  Tap(Center(*other));
  EXPECT_EQ(events, (std::vector<std::string>{"target", "other"}));
  EXPECT_EQ(finished, 1);
}

class SpeechTest : public GuiTest {
 protected:
  SpeechTest() {
    auto* go = engine::GameObject::Create("Bubble");
    go->AddComponent<engine::ui::Canvas>();
    go->AddComponent<engine::ui::RectTransform>();
    label = go->AddComponent<engine::ui::Text>();
    speech = go->AddComponent<KeltoExtension::GUI::Speech>();
    speech->speechText = label;
    // Seconds per typed character; the waits in the tests below are worked out from it.
    speech->timeDoText = 0.05f;
  }
  engine::ui::Text* label = nullptr;
  KeltoExtension::GUI::Speech* speech = nullptr;
};

TEST_F(SpeechTest, TypesEachLineAndATapFinishesOrMovesOn) {
  int finished = 0;
  speech->StartConversation({"twenty characters_ok", "second"}, [&] { ++finished; });
  Run(0.5);
  EXPECT_TRUE(speech->isTexting);
  // At 0.05 s a character, half a second types about 10 of the 20. The bounds of 5 and 15 leave
  // slack for frame timing.
  EXPECT_GT(label->text().size(), 5u);
  EXPECT_LT(label->text().size(), 15u);
  Run(0.625);  // 20 characters at 0.05 s: done after 1 s
  EXPECT_FALSE(speech->isTexting);
  // The underscore in the source line comes out as a line break, while the space stays a space.
  EXPECT_EQ(label->text(), "twenty characters\nok");

  speech->OnClick();  // on to the next line
  Frame();
  EXPECT_TRUE(speech->isTexting);
  speech->OnClick();  // the whole line at once
  EXPECT_EQ(label->text(), "second");
  EXPECT_FALSE(speech->isTexting);
  // The last line is already complete, so this click has nothing to move on to: it runs the finish
  // and hides the bubble.
  speech->OnClick();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(speech->gameObject().activeSelf());
}

TEST_F(SpeechTest, AFinishedLineMovesOnByItself) {
  int finished = 0;
  // The two letters take 0.1 s and the wait adds 1 s, so the line moves on at about 1.1 s: not yet
  // at 0.5 s, but surely by 1.75 s.
  speech->maxTimeWait = 1;
  speech->StartConversation({"ab"}, [&] { ++finished; });
  Run(0.5);
  EXPECT_EQ(label->text(), "ab");
  EXPECT_EQ(finished, 0);
  Run(1.25);
  EXPECT_EQ(finished, 1);
}

TEST(ObserverTest, PatchesOnlyRegisteredNamesUntilTheirTokenGoes) {
  KeltoExtension::Observer o;
  int hits = 0;
  o.PatchEvent("Action");  // never registered
  engine::Subscription a = o.RegisterEvent("Action", [&] { ++hits; });
  // Adding 10 here and 1 above lets the total tell which handlers ran: 11 means both, once each.
  engine::Subscription b = o.RegisterEvent("Action", [&] { hits += 10; });
  o.PatchEvent("Action");
  o.PatchEvent("climb");
  EXPECT_EQ(hits, 11);
  // Takes away only the handler that adds 10, so the next call adds 1 and the total goes from 11
  // to 12.
  o.UnregisterEvent("Action", b);
  o.PatchEvent("Action");
  EXPECT_EQ(hits, 12);
  o.ClearEvents();
  o.PatchEvent("Action");
  EXPECT_EQ(hits, 12);
}

}  // namespace
}  // namespace gui_test
