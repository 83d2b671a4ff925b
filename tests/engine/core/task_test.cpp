/*
 * Checks when coroutine tasks started on a component resume and what ends them. StartTask runs the
 * body at once up to its first wait, and each Engine::Step then resumes the tasks whose wait is
 * over. A task ends by finishing, through StopTask, by an exception, or when its owner is
 * deactivated or destroyed. The fixture supplies the engine, one object and its Owner, and Frames
 * advances them by kFrame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;  // exact enough in binary for time arithmetic below

struct Owner : Component {};

class TaskTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* go = GameObject::Create("owner");
  Owner* owner = go->AddComponent<Owner>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
};

// Pushes before each wait, so after the third number the task is still running until the last wait
// ends.
Task Count(std::vector<int>* out, float wait) {
  for (int i = 0; i < 3; ++i) {
    out->push_back(i);
    co_await Wait(wait);
  }
}

TEST_F(TaskTest, RunsToFirstWaitAtOnceThenOnGameTime) {
  std::vector<int> seen;
  TaskHandle h = owner->StartTask(Count(&seen, 0.25f));
  EXPECT_EQ(seen, (std::vector<int>{0}));
  Frames(2);  // t = 0.2
  EXPECT_EQ(seen.size(), 1u);
  Frames(1);  // t = 0.3 >= 0.25
  EXPECT_EQ(seen.size(), 2u);
  // The pushes come at about t = 0, 0.3 and 0.6, and the last wait ends near 0.9, well within
  // these ten frames.
  Frames(10);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(owner->IsTaskRunning(h));
}

TEST_F(TaskTest, StopsWhenOwnerDeactivatedAndDoesNotResumeOnReactivation) {
  std::vector<int> seen;
  TaskHandle h = owner->StartTask(Count(&seen, 0.0f));
  go->SetActive(false);
  EXPECT_FALSE(owner->IsTaskRunning(h));
  go->SetActive(true);
  Frames(5);
  EXPECT_EQ(seen, (std::vector<int>{0}));
  // And a task cannot be started on an inactive object at all.
  go->SetActive(false);
  // The returned handle tests false and the body does not run: calling Count merely creates the
  // coroutine, so seen keeps its single entry.
  EXPECT_FALSE(owner->StartTask(Count(&seen, 0.0f)));
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TaskTest, StopsWithDestroyedOwnerIncludingAwaitedChildTasks) {
  int childSteps = 0;
  auto child = [](int* steps) -> Task {
    while (true) {
      ++*steps;
      co_await NextFrame();
    }
  };
  // Captures live in the lambda object, not in the coroutine frame, so parent and child must stay
  // in scope while the task can still resume.
  auto parent = [&](int* steps) -> Task { co_await child(steps); };
  owner->StartTask(parent(&childSteps));
  Frames(3);
  // One pass when the task starts and one for each of the three frames make 4.
  EXPECT_EQ(childSteps, 4);
  GameObject::Destroy(go);
  Frames(3);
  EXPECT_EQ(childSteps, 4 + 1) << "the frame of the destroy still runs the task";
  EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, GameWaitStandsStillAtTimeScaleZeroWhileRealtimeWaitRuns) {
  bool game = false, real = false;
  auto waitGame = [](bool* flag) -> Task {
    co_await Wait(0.5f);
    *flag = true;
  };
  auto waitReal = [](bool* flag) -> Task {
    co_await WaitRealtime(0.5f);
    *flag = true;
  };
  owner->StartTask(waitGame(&game));
  owner->StartTask(waitReal(&real));
  Time::SetTimeScale(0);
  // Ten frames of 0.1 s are 1 s of real time, twice the realtime wait, while game time stays at 0.
  Frames(10);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5);
  Time::SetTimeScale(1);
  Frames(5);
  EXPECT_TRUE(game);
}

TEST_F(TaskTest, WaitUntilAndChildResultOrder) {
  std::vector<std::string> order;
  bool gate = false;
  auto child = [](std::vector<std::string>* o) -> Task {
    o->push_back("child start");
    co_await NextFrame();
    o->push_back("child end");
  };
  auto parent = [&](std::vector<std::string>* o) -> Task {
    co_await WaitUntil([&] { return gate; });
    o->push_back("gate open");
    co_await child(o);
    o->push_back("parent end");
  };
  owner->StartTask(parent(&order));
  Frames(3);
  EXPECT_TRUE(order.empty());
  gate = true;
  // One step sees the gate open, starts the child and runs it to its own wait.
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"gate open", "child start"}));
  // The parent goes on in the same step in which the child ends, with no extra frame between them.
  Frames(1);
  EXPECT_EQ(order,
            (std::vector<std::string>{"gate open", "child start", "child end", "parent end"}));
}

TEST_F(TaskTest, TaskThatStopsItselfOrDeactivatesItsOwnerIsSafe) {
  // Assigned when StartTask returns. The body reads it only after its first NextFrame, by which
  // time it holds the task's handle.
  TaskHandle self;
  int after = 0;
  auto selfStop = [&]() -> Task {
    co_await NextFrame();
    owner->StopTask(self);
    ++after;  // still runs to the next suspension point
    co_await NextFrame();
    ++after;
  };
  self = owner->StartTask(selfStop());
  Frames(3);
  EXPECT_EQ(after, 1);
  auto deactivate = [&]() -> Task {
    co_await NextFrame();
    go->SetActive(false);
    co_await NextFrame();
    ++after;
  };
  go->SetActive(true);
  owner->StartTask(deactivate());
  Frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, ExceptionEndsTaskWithLogAndFatalErrorStopsTheRun) {
  auto bad = []() -> Task {
    co_await NextFrame();
    throw std::runtime_error("bad wait");
  };
  owner->StartTask(bad());
  Frames(2);
  EXPECT_TRUE(Log::Get().Contains("bad wait"));
  auto fatal = []() -> Task {
    co_await NextFrame();
    throw FatalError("broken content");
  };
  owner->StartTask(fatal());
  // FatalError leaves Step instead of ending in the log, and the task is removed all the same.
  EXPECT_THROW(Frames(2), FatalError);
  EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
