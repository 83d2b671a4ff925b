/*
 * Steps a loading screen by hand and checks how fast its bar fills, when it closes and what it
 * reports on the way. The fixture plugs functions into the screen hooks that read two of its
 * flags, so a test can change the advert or remote configuration state in the middle of a load.
 * The banner hook and the close callback write to the shared event list, which gives their order.
 * A last test runs the animated loading label alone.
 */
#include <gtest/gtest.h>

#include "gui/loading_gui.h"
#include "gui/loading_text_anim.h"
#include "tests/gui/gui_test_support.h"

namespace gui_test {
namespace {

class LoadingTest : public GuiTest {
 protected:
  LoadingTest() {
    hooks.maxTimeLoadAOAInStart = [] { return 5.f; };
    hooks.isAOAShowed = [this] { return aoaShowed; };
    hooks.isRemoteFetched = [this] { return remoteFetched; };
    hooks.showBanner = [this] { Note("banner"); };
    engine::Time::SetTimeScale(0);  // the bar runs on real time
  }
  // GetGUI() hands over the screen before it is opened, so waitRemoteConfig is already set when
  // loading begins.
  LoadingGUI* Open(bool waitRemote = false) {
    LoadingGUI* gui = controller().GetGUI<LoadingGUI>();
    gui->waitRemoteConfig = waitRemote;
    gui->Open();
    gui->OnClose([] { Note("closed"); });
    return gui;
  }
  float Fill(LoadingGUI* gui) const { return gui->loadImage->fillAmount(); }
  // Real seconds until the screen closes, at most `limit`.
  double RunUntilClosed(LoadingGUI* gui, double limit = 20) {
    // Measured on unscaled time, since scaled time stands still here. A screen that never closes
    // ends the loop at the limit, and the returned time then fails the caller's comparison.
    const double start = engine::Time::unscaledTime();
    while (gui->gameObject().activeSelf() && engine::Time::unscaledTime() - start < limit) Frame();
    return engine::Time::unscaledTime() - start;
  }

  bool aoaShowed = false;
  bool remoteFetched = false;
};

TEST_F(LoadingTest, FillsOverTheAdvertTimePlusOneSecond) {
  LoadingGUI* gui = Open();
  EXPECT_TRUE(engine::Log::Get().Contains("Load in 6s."));
  EXPECT_FLOAT_EQ(Fill(gui), 0);
  Run(3);
  EXPECT_NEAR(Fill(gui), 0.5f, 0.05f);
  EXPECT_NEAR(RunUntilClosed(gui), 3, 2 * kStep);
  EXPECT_FLOAT_EQ(Fill(gui), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"banner", "closed"}));
}

TEST_F(LoadingTest, EarlyAdvertFinishesTheRestInOneSecond) {
  LoadingGUI* gui = Open();
  Run(2);
  const float reached = Fill(gui);
  aoaShowed = true;
  Run(0.5);
  // After 2 of 6 seconds a third is filled. Spreading the other two thirds over one second adds
  // about 0.33 in half a second; the old pace would add only 0.08.
  EXPECT_GT(Fill(gui), reached + 0.2f) << "the rest runs much faster now";
  EXPECT_NEAR(RunUntilClosed(gui), 0.5, 3 * kStep);
  EXPECT_TRUE(gui->loadEnded);
}

TEST_F(LoadingTest, WaitsForTheRemoteConfigurationWhenAsked) {
  aoaShowed = true;
  LoadingGUI* gui = Open(true);
  EXPECT_FALSE(gui->CheckEnd());
  EXPECT_NEAR(RunUntilClosed(gui), 6, 2 * kStep) << "never fetched: the whole load time";
}

TEST_F(LoadingTest, ConditionTable) {
  struct Case {
    bool aoa, waitRemote, fetched, end;
  };
  // The load may end once the advert has shown and, if waitRemoteConfig is set, the configuration
  // has been fetched too.
  const Case cases[] = {{false, false, true, false},
                        {true, false, false, true},
                        {true, true, false, false},
                        {true, true, true, true}};
  LoadingGUI* gui = controller().GetGUI<LoadingGUI>();
  for (const Case& c : cases) {
    aoaShowed = c.aoa;
    remoteFetched = c.fetched;
    gui->waitRemoteConfig = c.waitRemote;
    EXPECT_EQ(gui->CheckEnd(), c.end) << c.aoa << c.waitRemote << c.fetched;
  }
}

TEST_F(LoadingTest, FullBarStillWaitsForThePredicate) {
  aoaShowed = true;
  bool ready = false;
  LoadingGUI* gui = Open()->SetWait([&] { return ready; });
  Run(3);
  // The bar is full, yet the banner is held back along with the closing until the predicate
  // returns true.
  EXPECT_TRUE(gui->loadEnded);
  EXPECT_TRUE(gui->gameObject().activeSelf());
  EXPECT_TRUE(events.empty());
  ready = true;
  Run(0.25);
  EXPECT_FALSE(gui->gameObject().activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"banner", "closed"}));
}

TEST_F(LoadingTest, WithoutServicesTheAdvertCountsAsShown) {
  hooks.maxTimeLoadAOAInStart = {};
  hooks.isAOAShowed = {};
  LoadingGUI* gui = Open();
  // With no hook to ask, the advert time is ten seconds, plus the usual one.
  EXPECT_TRUE(engine::Log::Get().Contains("Load in 11s."));
  EXPECT_NEAR(RunUntilClosed(gui), 1, 2 * kStep);
}

using LoadingTextTest = GuiTest;

TEST_F(LoadingTextTest, CyclesDotsOnRealTime) {
  engine::Time::SetTimeScale(0);
  engine::GameObject* go = engine::GameObject::Create("Label");
  go->AddComponent<engine::ui::RectTransform>();
  auto* text = go->AddComponent<engine::ui::Text>();
  auto* anim = go->AddComponent<LoadingTextAnim>();
  EXPECT_EQ(anim->mainText.Get(), text);
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    Frame();
    seen.push_back(text->text());
    // Completes a half-second round, so each reading falls one frame after the label is due to
    // change.
    Run(0.5 - kStep);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...",
                                            "Loading", "Loading."}));
  anim->Stop();
  Run(2);
  EXPECT_EQ(text->text(), "Loading.");
}

}  // namespace
}  // namespace gui_test
