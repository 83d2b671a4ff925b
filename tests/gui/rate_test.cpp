/*
 * Drives the rating prompt through the GUI controller and checks what a choice sets off. The
 * fixture sends opened URLs into one list and the stars raised by the prompt's static event into
 * another, so a press is judged by what lands in them. A tap needs the prompt to have had one
 * frame first, because its stars have no button to press before that.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "gui/rate_gui.h"
#include "kit/game_extensions.h"
#include "kit/player_datas.h"
#include "tests/gui/gui_test_support.h"

namespace gui_test {
namespace {

class RateTest : public GuiTest {
 protected:
  RateTest() {
    engine.application().urlOpener = [this](const std::string& url) { opened.push_back(url); };
    rateSub = RateGUI::OnRate.Subscribe([this](int star) { rates.push_back(star); });
    engine::Time::SetTimeScale(0);  // the prompt's delay is real time
  }

  RateGUI* Open() {
    RateGUI* gui = controller().Open<RateGUI>();
    Frame();  // the stars take their buttons on their first frame
    return gui;
  }
  void Tap(RateGUI* gui, int star) {
    // star counts from 1 while the list counts from 0, so star 4 presses stars[3]. Nothing checks
    // the range, so callers pass 1 to 5.
    gui->stars[static_cast<size_t>(star - 1)]->GetComponent<engine::ui::Button>()->Press();
  }

  std::vector<std::string> opened;
  std::vector<int> rates;
  engine::Subscription rateSub;
};

TEST_F(RateTest, StarsAreNumberedInDisplayOrder) {
  RateGUI* gui = Open();
  ASSERT_EQ(gui->stars.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gui->stars[static_cast<size_t>(i)]->star, i + 1);
}

TEST_F(RateTest, ChoiceOpensTheStoreOnlyFromMinStar) {
  struct Case {
    int star;
    bool store;
  };
  for (Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.star);
    opened.clear();
    rates.clear();
    // Clears the flag that the four-star round leaves set; otherwise the five-star round would
    // pass even if its own tap marked nothing.
    KeltoExtension::PlayerDatas::SetIsRatedApp(false);
    RateGUI* gui = Open();
    Tap(gui, c.star);
    EXPECT_EQ(rates, (std::vector<int>{c.star})) << "raised at once";
    EXPECT_TRUE(gui->gameObject().activeSelf()) << "closes after the delay";
    Run(0.75);
    EXPECT_FALSE(gui->gameObject().activeSelf());
    EXPECT_EQ(opened.size(), c.store ? 1u : 0u);
    EXPECT_EQ(KeltoExtension::PlayerDatas::IsRatedApp(), c.store);
  }
}

TEST_F(RateTest, SecondTapWhileClosingIsIgnored) {
  RateGUI* gui = Open();
  Tap(gui, 2);
  Tap(gui, 5);
  Run(0.75);
  EXPECT_EQ(rates, (std::vector<int>{2}));
  // Star 5 on its own would have opened the store, so an empty list shows that the second tap had
  // no effect.
  EXPECT_TRUE(opened.empty());
}

TEST_F(RateTest, CloseButtonRaisesZero) {
  RateGUI* gui = Open();
  gui->closeButton->Press();
  EXPECT_FALSE(gui->gameObject().activeSelf());
  EXPECT_EQ(rates, (std::vector<int>{0}));
}

TEST_F(RateTest, RateAppOpensThePromptAndHearsItsClose) {
  int finished = 0;
  controller();  // awake, the screen manager offers its rating screen
  KeltoExtension::GameExtensions::RateApp([&] { ++finished; });  // the first request shows it
  RateGUI* gui = controller().GetGUI<RateGUI>();
  ASSERT_TRUE(gui->gameObject().activeSelf());
  EXPECT_EQ(finished, 0);
  // RateApp shows the prompt without going through Open(), so the frame that gives the stars their
  // buttons has to be run here.
  Frame();
  Tap(gui, 1);
  Run(0.75);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace gui_test
