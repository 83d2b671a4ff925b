/*
 * Runs a countdown timer on simulated frames and checks when its label changes and when its finish
 * callback fires. Run() steps the engine and calls Record() after each frame, which builds a list
 * of label changes with their real times, while Finish() supplies a callback that notes the moment
 * of completion. The tests compare both lists with exact times, which works because those times
 * are multiples of a quarter second and so have no rounding in binary.
 */
#include "kit/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "kit_test_support.h"

namespace KeltoExtension::GUI {
namespace {

class TimerTest : public kit_test::KitTest {
 protected:
  engine::GameObject* go = engine::GameObject::Create("timer");
  engine::ui::Text* label = go->AddComponent<engine::ui::Text>();
  Timer* timer = go->AddComponent<Timer>();
  std::vector<std::pair<double, std::string>> shown;  // real time of each label change
  std::vector<double> finishedAt;

  // Adds an entry only when the text differs from the last one, so the list holds changes and not
  // frames. CountDown() writes its first number before it returns, so a test calls this directly
  // after it to catch the starting text.
  void Record() {
    const double now = engine.clocks().unscaledTime;
    if (shown.empty() || shown.back().second != label->text())
      shown.emplace_back(now, label->text());
  }
  void Run(double seconds) {
    const double end = engine.clocks().unscaledTime + seconds;
    // The small margin keeps a rounding error in the summed time from costing one frame too many.
    while (engine.clocks().unscaledTime + 1e-9 < end) {
      Frames(1);
      Record();
    }
  }
  std::function<void()> Finish() {
    return [this] { finishedAt.push_back(engine.clocks().unscaledTime); };
  }
};

using Shown = std::vector<std::pair<double, std::string>>;

TEST_F(TimerTest, CountsDownOnRealTimeWhilePausedOrHidden) {
  const struct {
    bool paused, hidden;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    shown.clear();
    finishedAt.clear();
    label->SetText("");
    // The four cases share one engine whose clock keeps running, so the expected times are
    // relative to the start of each case.
    const double start = engine.clocks().unscaledTime;
    timer->type = TimerType::second;
    timer->CountDown(3, Finish());
    Record();
    engine::Time::SetTimeScale(c.paused ? 0.0f : 1.0f);
    go->SetActive(!c.hidden);
    // One second longer than the count, so a late label change or a second finish would show up.
    // The label ends on 1, as zero is not displayed.
    Run(4);
    go->SetActive(true);
    engine::Time::SetTimeScale(1);

    EXPECT_EQ(shown, (Shown{{start, "3"}, {start + 1, "2"}, {start + 2, "1"}}))
        << "paused " << c.paused << " hidden " << c.hidden;
    EXPECT_EQ(finishedAt, std::vector<double>{start + 3});
  }
}

TEST_F(TimerTest, SoftStopHoldsAfterTheCurrentTickUntilContinued) {
  timer->type = TimerType::second;
  timer->CountDown(3, Finish());
  Record();
  Run(0.5);
  timer->StopCountDown(false);
  Run(2);  // t = 2.5
  EXPECT_EQ(shown, (Shown{{0, "3"}}));
  // The stop came at 0.5, inside the first second, and the count is then held. Continuing at 2.5
  // takes effect on the next frame, at 2.75, and the remaining seconds follow at full length to
  // 4.75.
  timer->ContinueCountDown();
  Run(3);
  EXPECT_EQ(shown, (Shown{{0, "3"}, {2.75, "2"}, {3.75, "1"}}));
  EXPECT_EQ(finishedAt, std::vector<double>{4.75});
}

TEST_F(TimerTest, HardStopOrARestartDropsTheRunningCount) {
  bool firstFinished = false;
  timer->type = TimerType::second;
  timer->CountDown(5, [&] { firstFinished = true; });
  Run(0.5);
  // The new count starts at 0.5 and takes 2 seconds, so it ends at 2.5. The callback of the first
  // count is dropped with it.
  timer->CountDown(2, Finish());
  EXPECT_EQ(label->text(), "2");
  Run(3);
  EXPECT_FALSE(firstFinished);
  EXPECT_EQ(finishedAt, std::vector<double>{2.5});

  timer->CountDown(3, Finish());
  timer->StopCountDown(true);
  Run(5);
  EXPECT_EQ(label->text(), "3");
  EXPECT_EQ(finishedAt.size(), 1u);
}

TEST_F(TimerTest, LabelTextByType) {
  const struct {
    TimerType type;
    int seconds;
    const char* text;
  } cases[] = {
      {TimerType::second, 42, "42"},
      {TimerType::minute, 75, "01:15"},
      {TimerType::minute, 4000, "66:40"},
      {TimerType::hour, 3725, "01:02:05"},
  };
  for (const auto& c : cases) {
    timer->SetType(c.type);
    timer->CountDown(c.seconds);
    EXPECT_EQ(label->text(), c.text);
    // The first number is shown and subtracted within CountDown() itself, so the counter is
    // already one below the label.
    EXPECT_EQ(timer->CurrentSecond(), c.seconds - 1);
  }
}

TEST_F(TimerTest, ZeroFinishesAtOnceWithoutShowingAndAddedSecondsCount) {
  label->SetText("idle");
  timer->CountDown(0, Finish());
  EXPECT_EQ(label->text(), "idle");
  EXPECT_EQ(finishedAt, std::vector<double>{0});

  timer->type = TimerType::second;
  timer->CountDown(1, Finish());
  // The added seconds extend the running count: 1 + 2 makes it finish at 3.
  timer->AddSecond(2);
  Run(4);
  EXPECT_EQ(finishedAt, (std::vector<double>{0, 3}));
}

TEST_F(TimerTest, FindsItsLabelOrUsesTheGivenOne) {
  engine::GameObject* other = engine::GameObject::Create("other");
  auto* otherLabel = other->AddComponent<engine::ui::Text>();
  // A label assigned by hand wins over the one on the timer's own object. The nine seconds appear
  // as 00:00:09 because hours are the default type.
  timer->countDownText = otherLabel;
  timer->CountDown(9);
  EXPECT_EQ(otherLabel->text(), "00:00:09");
  EXPECT_EQ(label->text(), "");

  engine::GameObject* bare = engine::GameObject::Create("bare");
  auto* own = bare->AddComponent<engine::ui::Text>();
  auto* found = bare->AddComponent<Timer>();
  found->CountDown(9);
  EXPECT_EQ(found->CountDownText(), own);
  EXPECT_EQ(own->text(), "00:00:09");
}

TEST_F(TimerTest, DestroyedTimerEndsItsCountSilently) {
  timer->CountDown(2, Finish());
  Run(0.5);
  engine::GameObject::Destroy(go);
  // Runs past the two seconds the count would have needed, so a surviving task would have fired by
  // now.
  Frames(12);
  EXPECT_TRUE(finishedAt.empty());
  EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

}  // namespace
}  // namespace KeltoExtension::GUI
